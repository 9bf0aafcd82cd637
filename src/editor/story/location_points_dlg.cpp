#include "story/location_points_dlg.h"

#include <QGridLayout>
#include <QPushButton>

#include "framework/number_text.h"
#include "world/map_row_text.h"

namespace {

constexpr int IDC_LIST = 1002;

} // namespace

location_points_dlg::location_points_dlg(const form_t& form, const map_models_t& map,
                                         std::unique_ptr<nes::location_table_t> table, QWidget* parent)
    : dialog(form.template_number, form.caption, parent), world_column_(form.world_column), table_(std::move(table)),
      places_(*this, map, form.marker, form.ids) {
    auto* grid = new QGridLayout(this);
    auto* list = add_report(IDC_LIST);
    list->set_columns(form.columns);
    list->setMinimumSize(world_column_ ? 450 : 370, 300);
    grid->addWidget(list, 0, 0, 1, 4);
    places_.add_to(grid, 1, form.labels);
    grid->addWidget(add_button(IDOK, QStringLiteral("应用")), 4, 3);

    connect(list, &framework::report_list::selection_changed, this, [this](int key) { show_point(key); });
    places_.on_pick([this](place_rows::place_t which) { PickPlace(which); });
}

bool location_points_dlg::OnInitDialog() {
    dialog::OnInitDialog();
    places_.fill_maps(world_column_);
    auto* list = item<framework::report_list>(IDC_LIST);
    list->remove_all();
    for (std::size_t i = 0; i < table_->points.size(); ++i) {
        list->add_row(static_cast<int>(i), {framework::hex2(static_cast<long long>(i))});
        show_row(static_cast<int>(i));
    }
    return true;
}

void location_points_dlg::show_row(int row) {
    auto* list = item<framework::report_list>(IDC_LIST);
    const nes::location_triple_t& p = table_->points.at(static_cast<std::size_t>(row));
    list->set_cell(row, 1, map_row_text(p.palace_map));
    list->set_cell(row, 2, map_row_text(p.city_map));
    if (world_column_) list->set_cell(row, 3, map_row_text(p.world_map));
}

void location_points_dlg::show_point(int key) {
    if (key < 0 || static_cast<std::size_t>(key) >= table_->points.size()) return;
    places_.show(table_->points[static_cast<std::size_t>(key)]);
}

void location_points_dlg::PickPlace(place_rows::place_t which) {
    auto* list = item<framework::report_list>(IDC_LIST);
    const int key = list->selected_key();
    if (key < 0 || static_cast<std::size_t>(key) >= table_->points.size()) return;
    if (places_.pick(which, table_->points[static_cast<std::size_t>(key)])) show_row(list->selected_row());
}

void location_points_dlg::OnOK() {
    table_->save();
    EndDialog(IDOK);
}
