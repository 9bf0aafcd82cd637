/*
 * Builds and drives the three rows (palace, city, world) that show one three-part location. The
 * rows are made with add_to, filled with fill_maps and wired with on_pick. After that, show copies
 * a location into the controls, and pick runs the map editor through the shared map models and
 * writes the result to both the controls and the caller's location. The two helpers pick one
 * place's map byte or coordinate by place_t.
 */
#include "world/place_rows.h"

#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include "core/name_tables.h"
#include "framework/code_combo.h"
#include "framework/dialog.h"
#include "world/place_coord_text.h"

namespace {

// A map byte that names no map opens the map editor without a preset map.
constexpr int map_ids = 160;
constexpr std::uint8_t no_preset = 255;

// Any value other than palace or city, world included, selects the world map byte.
std::uint8_t& map_of(nes::location_triple_t& p, place_rows::place_t which) {
    switch (which) {
    case place_rows::palace: return p.palace_map;
    case place_rows::city: return p.city_map;
    default: return p.world_map;
    }
}

// Like map_of, any value other than palace or city selects the world coordinate.
nes::map_coord_t& coord_of(nes::location_triple_t& p, place_rows::place_t which) {
    switch (which) {
    case place_rows::palace: return p.palace;
    case place_rows::city: return p.city;
    default: return p.world;
    }
}

} // namespace

place_rows::place_rows(framework::dialog& owner, const map_models_t& models, QString marker,
                       const std::array<ids_t, 3>& ids)
    : owner_(owner), models_(models), marker_(std::move(marker)), ids_(ids) {}

// Row k of the grid holds place k in ids_ order (palace, city, world), and labels[k] is that
// place's label.
void place_rows::add_to(QGridLayout* grid, int row, const std::array<QString, 3>& labels) {
    for (std::size_t k = 0; k < ids_.size(); ++k) {
        const int r = row + static_cast<int>(k);
        grid->addWidget(new QLabel(labels[k], &owner_), r, 0);
        auto* coord = owner_.add_edit(ids_[k].coord);
        coord->setReadOnly(true);
        // The field is made wide enough for a full four-byte coordinate, plus 16 pixels of
        // padding.
        coord->setMinimumWidth(coord->fontMetrics().horizontalAdvance(QStringLiteral("00 00 00 00")) + 16);
        grid->addWidget(coord, r, 1);
        auto* maps = owner_.add_combo(ids_[k].map);
        maps->setEnabled(false);
        grid->addWidget(maps, r, 2);
        grid->addWidget(owner_.add_button(ids_[k].pick, QStringLiteral("从地图选择")), r, 3);
    }
}

// Each list is emptied first, so calling this again does not duplicate entries.
void place_rows::fill_maps(bool every_world_map) {
    for (const ids_t& ids : ids_) {
        auto* maps = owner_.item<framework::code_combo>(ids.map);
        maps->remove_all();
        // The world row is found by comparing the address of the loop element with that of
        // ids_[world].
        const bool both_worlds_only = &ids == &ids_[world] && !every_world_map;
        nes::for_each_map_name([&](std::uint8_t id, std::string_view name) {
            // When the world list is limited, only codes 0 and 1 are added.
            if (!both_worlds_only || id < 2) maps->add_code(id, QString::fromUtf8(name.data(), qsizetype(name.size())));
        });
    }
}

// Each button's lambda holds its own copy of handler and its place, so the caller's function
// object need not outlive this call.
void place_rows::on_pick(const std::function<void(place_t)>& handler) {
    for (std::size_t k = 0; k < ids_.size(); ++k) {
        const auto which = static_cast<place_t>(k);
        owner_.on_clicked(ids_[k].pick, [handler, which] { handler(which); });
    }
}

// A local copy is needed because map_of and coord_of return non-const references.
void place_rows::show(const nes::location_triple_t& p) {
    nes::location_triple_t shown = p;
    for (std::size_t k = 0; k < ids_.size(); ++k) {
        const auto which = static_cast<place_t>(k);
        owner_.item<QLineEdit>(ids_[k].coord)->setText(place_coord_text(coord_of(shown, which)));
        owner_.item<framework::code_combo>(ids_[k].map)->show_value(map_of(shown, which));
    }
}

bool place_rows::pick(place_t which, nes::location_triple_t& p) {
    auto* coord = owner_.item<QLineEdit>(ids_[which].coord);
    auto* maps = owner_.item<framework::code_combo>(ids_[which].map);
    // Text that fails to parse falls back to the coordinate already in p.
    const nes::map_coord_t at = parse_place_coord(coord->text()).value_or(coord_of(p, which));
    const auto map = static_cast<std::uint8_t>(maps->code(no_preset));
    // For example, map 0x9F is passed as the preset, while 0xA0 or higher gives no_preset. The
    // marker still carries the raw map byte.
    const std::uint8_t preset = map < map_ids ? map : no_preset;
    const auto picked = models_.pick(&owner_, preset, {{map, marker_, at}});
    // When the map editor is closed without a pick, both the controls and p stay untouched.
    if (!picked) return false;
    coord->setText(place_coord_text(picked->coord));
    maps->show_value(picked->map);
    coord_of(p, which) = picked->coord;
    map_of(p, which) = picked->map;
    return true;
}
