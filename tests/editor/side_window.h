#pragma once
#include <QListWidget>

#include "battle_window.h"
#include "framework/report_list.h"
#include "support/goods_records.h"
#include "support/plot_records.h"
#include "support/side_tables.h"

namespace zt {

// The main window on an image with items (item 0 costs nothing), stratagems
// and the item and shop side tables planted.
struct side_window : battle_window {
    static image_builder side_image(bool vexal = false) {
        image_builder b = image(vexal);
        goods_table_plan goods;
        goods.names = sample_goods_names();
        plant_goods_table(b, goods);
        plant_plot_table(b);
        plant_shop_tables(b);
        plant_item_side_tables(b);
        return b;
    }
    static framework::report_list* report(framework::dialog& d, int id) { return d.item<framework::report_list>(id); }
    static void select(framework::dialog& d, int id, int key) {
        auto* list = report(d, id);
        list->select_row(list->row_of(key));
    }
    // The item data of a list box's entries, in list order.
    static std::vector<int> entries(framework::dialog& d, int id) {
        std::vector<int> codes;
        auto* list = d.item<QListWidget>(id);
        for (int i = 0; i < list->count(); ++i) codes.push_back(list->item(i)->data(Qt::UserRole).toInt());
        return codes;
    }
};

} // namespace zt
