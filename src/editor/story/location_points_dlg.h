#pragma once
#include <memory>
#include <vector>

#include "framework/dialog.h"
#include "framework/report_list.h"
#include "story/location_table.h"
#include "world/place_rows.h"

// The editors of a table of three-part places (revive and story switch
// points): a list of the records and the three place rows of the selected
// one. Changes stay in the table until "应用" saves it.
class location_points_dlg : public framework::dialog {
public:
    bool OnInitDialog() override;
    void OnOK() override;

    const nes::location_table_t& table() const { return *table_; }

protected:
    struct form_t {
        int template_number;
        QString caption;
        QString marker;
        std::vector<framework::report_list::column> columns;
        std::array<place_rows::ids_t, 3> ids;
        std::array<QString, 3> labels;
        // The world map gets a list column and a list of every map.
        bool world_column;
    };

    location_points_dlg(const form_t& form, const map_models_t& map, std::unique_ptr<nes::location_table_t> table,
                        QWidget* parent);

private:
    void show_point(int key);
    void PickPlace(place_rows::place_t which);
    void show_row(int row);

    bool world_column_;
    std::unique_ptr<nes::location_table_t> table_;
    place_rows places_;
};
