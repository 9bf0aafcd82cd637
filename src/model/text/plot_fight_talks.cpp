/*
 * Reads and writes the dialogue references shown before and after each story battle, held in four
 * byte tables of the image. `entry` decodes an id's bytes on first use and caches two copies: one
 * that callers edit through `refs`, and one that records what was read. `set_refs` writes back
 * only references that differ from the read copy, so odd bytes nobody touched keep their value.
 * `get_texts` looks the references up in the talk texts.
 */
#include "text/plot_fight_talks.h"

#include <stdexcept>

#include "core/rom.h"
#include "text/talk_texts.h"

namespace nes {

namespace {

// A group is a real text only below talk_texts_t::group_count; FF and larger groups are
// placeholders that read as empty text.
bool names_text(std::uint8_t group) { return group < talk_texts_t::group_count; }

game_text_t text_of(const talk_texts_t& talks, std::uint8_t group, std::uint8_t index) {
    if (!names_text(group)) return {};
    return talks.text(talk_texts_t::key_of(group, index));
}

} // namespace

plot_fight_talks_t::plot_fight_talks_t(rom_t& image, talk_texts_t& talks) : rom_(&image), talks_(&talks) {}

plot_fight_talks_t make_plot_fight_talks(rom_t& image, talk_texts_t& talks) { return {image, talks}; }

void plot_fight_talks_t::decode_group(std::uint8_t byte, std::uint8_t& flag, std::uint8_t& group) {
    if (byte == no_group) {
        flag = 0;
        group = no_group;
    } else if (byte < 0x80) {
        flag = 1;
        // Only the low four bits are kept, so 0x15 reads as flag 1, group 5, and would be written
        // back as 0x05.
        group = byte & 0x0F;
    } else {
        flag = 0;
        // For example, 0x83 reads as flag 0, group 3, and encode_group turns that back into 0x83.
        group = static_cast<std::uint8_t>(byte - 0x80);
    }
}

std::uint8_t plot_fight_talks_t::encode_group(std::uint8_t flag, std::uint8_t group) {
    if (group == no_group || flag == 1) return group;
    return static_cast<std::uint8_t>(group + 0x80);
}

plot_fight_talks_t::entry_t& plot_fight_talks_t::entry(std::uint8_t id) {
    if (id >= battle_count) throw std::out_of_range("story battle id out of range");
    auto found = entries_.find(id);
    if (found != entries_.end()) return found->second;
    refs_t r;
    decode_group(rom_->byte(before_group_table + id), r.before_flag, r.before_group);
    r.before_index = rom_->byte(before_index_table + id);
    decode_group(rom_->byte(after_group_table + id), r.after_flag, r.after_group);
    r.after_index = rom_->byte(after_index_table + id);
    // Both copies start equal, so `set_refs` writes nothing until a reference is edited.
    return entries_.emplace(id, entry_t{r, r}).first->second;
}

plot_fight_talks_t::refs_t& plot_fight_talks_t::refs(std::uint8_t id) { return entry(id).refs; }

plot_fight_talks_t::texts_t plot_fight_talks_t::get_texts(std::uint8_t id) {
    const refs_t& r = refs(id);
    return {text_of(*talks_, r.before_group, r.before_index), text_of(*talks_, r.after_group, r.after_index)};
}

void plot_fight_talks_t::set_refs(std::uint8_t id) {
    entry_t& e = entry(id);
    // `read` follows what the image holds, so a later change back is written too.
    auto write = [this, id](std::uint8_t flag, std::uint8_t group, std::uint8_t index, std::uint8_t& read_flag,
                            std::uint8_t& read_group, std::uint8_t& read_index, std::size_t group_table,
                            std::size_t index_table) {
        // An unchanged reference keeps its original bytes, even one like 0x15 that encode_group
        // could not rebuild.
        if (flag == read_flag && group == read_group && index == read_index) return;
        rom_->set_byte(group_table + id, encode_group(flag, group));
        rom_->set_byte(index_table + id, index);
        read_flag = flag;
        read_group = group;
        read_index = index;
    };
    const refs_t& now = e.refs;
    refs_t& read = e.read;
    write(now.before_flag, now.before_group, now.before_index, read.before_flag, read.before_group,
          read.before_index, before_group_table, before_index_table);
    write(now.after_flag, now.after_group, now.after_index, read.after_flag, read.after_group, read.after_index,
          after_group_table, after_index_table);
}

bool plot_fight_talks_t::before_is_placeholder(std::uint8_t id) { return !names_text(refs(id).before_group); }

bool plot_fight_talks_t::after_is_placeholder(std::uint8_t id) { return !names_text(refs(id).after_group); }

} // namespace nes
