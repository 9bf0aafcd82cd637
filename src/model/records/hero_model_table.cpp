/*
 * Decodes the battle-model records into a map by id once, and reads each number's model list from
 * the image on every call. placements pairs a model's tile indices with its layout's cells;
 * compose and write_cells move those tiles between a 4 x 4 grid and the tile cache, so the image
 * changes only when the cache saves.
 */
#include "records/hero_model_table.h"

#include <algorithm>

#include "core/rom.h"

namespace nes {

const hero_layout_t* find_hero_layout(std::uint8_t key) {
    auto it = std::find_if(hero_layout_table.begin(), hero_layout_table.end(),
                           [key](const hero_layout_t& l) { return l.key == key; });
    return it == hero_layout_table.end() ? nullptr : &*it;
}

hero_model_table_t::hero_model_table_t(rom_t& image, hero_model_cache_t& tiles) : rom(&image), cache(&tiles) {
    std::size_t offset = records_begin;
    for (int id = first_id; id <= last_id; ++id) {
        // Records lie back to back, so a wrong count shifts every later one. Each is a count byte,
        // a layout byte and two bytes per entry, of which only the first is kept; entries are the
        // count byte plus 1, plus 2 for model 199. Count byte 3 gives 4 entries and a record of 2
        // + 8 = 10 bytes.
        const std::size_t count = rom->byte(offset) + (id == long_id ? 2u : 1u);
        hero_model_t model;
        model.layout = rom->byte(offset + 1);
        for (std::size_t e = 0; e < count; ++e) model.tiles.push_back(rom->byte(offset + 2 + 2 * e));
        models[static_cast<std::uint8_t>(id)] = std::move(model);
        offset += 2 + 2 * count;
    }
}

std::map<std::uint8_t, hero_model_t> hero_model_table_t::get_hero_models(int number) const {
    std::map<std::uint8_t, hero_model_t> result;
    if (number < 0 || number >= number_count) return result;
    const auto n = static_cast<std::size_t>(number);
    // The list's position comes from the two per-number pointer tables, read through split_word,
    // and is taken relative to list_base.
    const std::size_t list = list_base + rom->split_word(list_pointer_low + n, list_pointer_high + n);
    const std::uint8_t bank = rom->byte(region_table + 2 * n);
    const std::uint8_t page = rom->byte(region_table + 2 * n + 1);
    // The list's first byte holds its count minus one, and its ids start at its third byte; an id
    // with no record is skipped.
    const std::size_t count = rom->byte(list) + 1u;
    for (std::size_t i = 0; i < count; ++i) {
        auto it = models.find(rom->byte(list + 2 + i));
        if (it == models.end()) continue;
        hero_model_t model = it->second;
        model.bank = bank;
        model.page = page;
        result[it->first] = std::move(model);
    }
    return result;
}

std::vector<hero_model_placement_t> hero_model_table_t::placements(const hero_model_t& model) {
    std::vector<hero_model_placement_t> out;
    const hero_layout_t* layout = find_hero_layout(model.layout);
    if (!layout) return out;
    const std::size_t used = std::min(layout->cells.size(), model.tiles.size());
    for (std::size_t i = 0; i < used; ++i) out.push_back({layout->cells[i], model.tiles[i]});
    return out;
}

hero_model_cells_t hero_model_table_t::compose(const hero_model_t& model) const {
    hero_model_cells_t cells;
    for (const hero_model_placement_t& p : placements(model)) cells[p.cell] = cache->get(model.bank, model.page, p.tile);
    return cells;
}

void hero_model_table_t::write_cells(const hero_model_t& model, const hero_model_cells_t& cells) {
    for (const hero_model_placement_t& p : placements(model)) cache->set(model.bank, model.page, p.tile, cells[p.cell]);
}

void hero_model_table_t::for_each_layout(const std::function<void(std::uint8_t)>& callback) {
    for (const auto& layout : hero_layout_table) callback(layout.key);
}

} // namespace nes
