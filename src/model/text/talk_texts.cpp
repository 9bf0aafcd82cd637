/*
 * Reads every talk text from the image once, keeping for each key its decoded elements, the exact
 * bytes it was read from, and a shared holder of its file offset that keys read from one place in
 * the same region pair have in common. Edits change only the in-memory texts, copied to all
 * sharers. lay_out packs each pair's region in key order, storing each holder once: texts still
 * equal to what was read are copied as read, others are encoded. save and the dry run
 * layout_failure both go through lay_out. save writes only when the whole plan fits, and the
 * holders move to their new offsets only after every write has been committed.
 */
#include "text/talk_texts.h"

#include <algorithm>
#include <stdexcept>

#include "core/rom.h"
#include "core/write_fence.h"
#include "text/talk_text.h"

namespace nes {

namespace {

// key >> 8 is the group, and two groups make a pair: key 0x0305 is group 3, pair 1.
int pair_of(std::uint16_t key) { return (key >> 8) / 2; }

void check_key(std::uint16_t key) {
    if (key >= talk_texts_t::key_count) throw std::out_of_range("talk text key out of range");
}

byte_range_t region_of(int pair) {
    const auto& layout = talk_texts_t::pairs[static_cast<std::size_t>(pair)];
    return {layout.region_begin, layout.region_end};
}

byte_range_t pointer_tables_of(int pair) {
    // From the pair's first low table up to its region, the 0x400 bytes of all four tables: for
    // pair 0, 0x54010 up to 0x54410.
    return {talk_texts_t::low_table(2 * pair), talk_texts_t::pairs[static_cast<std::size_t>(pair)].region_begin};
}

} // namespace

talk_texts_t::talk_texts_t(rom_t& image)
    : rom_(&image), holders(key_count), texts(key_count), originals_(key_count) {
    const bool vexal = image.is_vexal();
    const std::span<const std::uint8_t> bytes(image.data);
    for (int pair = 0; pair < pair_count; ++pair) {
        // Texts read from one offset share its holder, but only within the pair.
        std::map<std::size_t, holder_t> at_offset;
        for (int group = 2 * pair; group < 2 * pair + 2; ++group) {
            for (int index = 0; index < texts_per_group; ++index) {
                const std::uint16_t key = key_of(group, index);
                const auto i = static_cast<std::size_t>(index);
                // The pointer is read from the group's low and high tables at this index and
                // counted from the pair's base.
                const std::size_t offset =
                    pairs[static_cast<std::size_t>(pair)].base +
                    image.split_word(low_table(group) + i, high_table(group) + i);
                talk_text_read_t read = read_talk_text(bytes, offset, vexal);
                // An untouched text is copied from every byte the reader looked
                // at, whatever ended it: one that ran to the cap then reads back
                // the same from its copy, and no untouched text ever grows.
                const std::size_t start = std::min(offset, bytes.size());
                // start is clamped to the image size so the subspan stays in range. An unclosed
                // read takes at most the cap, and less when the image ends first.
                const std::size_t taken = read.closed ? read.size : std::min(talk_text_read_cap, bytes.size() - start);
                original_t& original = originals_[key];
                const auto from = bytes.subspan(start, taken);
                original.bytes.assign(from.begin(), from.end());
                original.text = read.text;
                texts[key] = std::move(read.text);
                // The map is fresh for each pair, so a null entry here means the first key at this
                // offset in the pair, which creates the holder.
                holder_t& shared = at_offset[offset];
                if (!shared) shared = std::make_shared<std::size_t>(offset);
                holders[key] = shared;
            }
        }
    }
}

const talk_texts_t::holder_t& talk_texts_t::holder(std::uint16_t key) const {
    check_key(key);
    return holders.at(key);
}

const game_text_t& talk_texts_t::text(std::uint16_t key) const {
    check_key(key);
    return texts.at(key);
}

// After detach this is 0 until the next save.
std::size_t talk_texts_t::offset(std::uint16_t key) const { return *holder(key); }

// Only the key's own pair of 512 keys is scanned, since holders are never shared across pairs.
// Sharing is holder identity, not equal offsets.
std::vector<std::uint16_t> talk_texts_t::sharers(std::uint16_t key) const {
    const holder_t& own = holder(key);
    const int first = pair_of(key) * 2 * texts_per_group;
    std::vector<std::uint16_t> keys;
    for (int k = first; k < first + 2 * texts_per_group; ++k)
        if (holders.at(static_cast<std::uint16_t>(k)) == own) keys.push_back(static_cast<std::uint16_t>(k));
    return keys;
}

void talk_texts_t::replace(std::uint16_t key, const game_text_t& text) {
    // originals_ is left alone, so a text edited back to what was read is again stored as read.
    for (std::uint16_t k : sharers(key)) texts.at(k) = text;
}

// The former sharers keep their holder and text, and the detached key keeps its text.
bool talk_texts_t::detach(int group, int index) {
    if (group < 0 || group >= group_count || index < 0 || index >= texts_per_group)
        throw std::out_of_range("talk text key out of range");
    // Offset 0 lies in no region: the next save places the text anew.
    holders.at(key_of(group, index)) = std::make_shared<std::size_t>(0);
    return true;
}

talk_texts_t::plan_t talk_texts_t::lay_out(std::optional<std::uint16_t> override_key,
                                           const game_text_t* override_text) const {
    // Sharers of the override key are found by comparing holders, so the override reaches all of
    // them.
    const holder_t* override_holder = override_key ? &holder(*override_key) : nullptr;
    plan_t plan;
    for (int pair = 0; pair < pair_count; ++pair) {
        const pair_layout_t& layout = pairs[static_cast<std::size_t>(pair)];
        // For pair 0 that is 0x579E0 - 0x54410 = 0x35D0, or 13776 bytes.
        const std::size_t room = layout.region_end - layout.region_begin;
        pair_plan_t& out = plan.pairs[static_cast<std::size_t>(pair)];
        const int first = pair * 2 * texts_per_group;
        for (int k = first; k < first + 2 * texts_per_group; ++k) {
            const auto key = static_cast<std::uint16_t>(k);
            const holder_t& own = holders.at(key);
            // Sharers hold one text: it is stored once, at the first key's place.
            if (out.at.count(own.get())) continue;
            const game_text_t& text =
                override_holder && own == *override_holder ? *override_text : texts.at(key);
            std::optional<std::vector<std::uint8_t>> encoded;
            const std::vector<std::uint8_t>* bytes = nullptr;
            // An encoding fails here when it is absent or longer than talk_text_max_size, and
            // either case makes this key the failure.
            if (stores_as_read(key, text)) {
                bytes = &originals_.at(key).bytes;
            } else {
                encoded = encode_talk_text(text);
                if (encoded && encoded->size() <= talk_text_max_size) bytes = &*encoded;
            }
            // room never falls below out.bytes.size() because bytes are added only after they fit.
            // The plan returned on failure is partial, and the failure is the first key, in pair
            // and key order, that could not be placed.
            if (!bytes || bytes->size() > room - out.bytes.size()) {
                plan.failure = key;
                return plan;
            }
            // Offsets are given out in key order, each directly after the last stored text.
            out.at[own.get()] = layout.region_begin + out.bytes.size();
            out.bytes.insert(out.bytes.end(), bytes->begin(), bytes->end());
        }
    }
    return plan;
}

bool talk_texts_t::stores_as_read(std::uint16_t key, const game_text_t& text) const {
    check_key(key);
    // Sharers were read from one place, so any key of a holder answers for all.
    const original_t& original = originals_.at(key);
    // A text with no bytes read is always encoded.
    return !original.bytes.empty() && text == original.text;
}

std::optional<std::uint16_t> talk_texts_t::layout_failure(std::uint16_t key, const game_text_t& text) const {
    return lay_out(key, &text).failure;
}

std::optional<std::uint16_t> talk_texts_t::save() {
    // A failed layout returns before anything is written.
    const plan_t plan = lay_out(std::nullopt, nullptr);
    if (plan.failure) return plan.failure;
    std::vector<byte_range_t> owned;
    for (int pair = 0; pair < pair_count; ++pair) {
        owned.push_back(pointer_tables_of(pair));
        owned.push_back(region_of(pair));
    }
    // pair lives outside the try so the handler can name the first key of the pair being written
    // when the fence failed.
    int pair = 0;
    try {
        write_fence_t fence(*rom_, owned);
        for (; pair < pair_count; ++pair) {
            const pair_layout_t& layout = pairs[static_cast<std::size_t>(pair)];
            const pair_plan_t& placed = plan.pairs[static_cast<std::size_t>(pair)];
            {
                // The texts go to their region and nowhere else, not even onto
                // the pair's own pointer tables.
                write_fence_t texts(*rom_, {region_of(pair)});
                rom_->write(layout.region_begin, placed.bytes);
                texts.commit();
            }
            for (int group = 2 * pair; group < 2 * pair + 2; ++group) {
                for (int index = 0; index < texts_per_group; ++index) {
                    // The lookup cannot miss: a successful layout placed a holder for every key of
                    // the pair.
                    const std::size_t at = placed.at.at(holders.at(key_of(group, index)).get());
                    const auto i = static_cast<std::size_t>(index);
                    // The offset is stored relative to the pair's base: for pair 0, region_begin
                    // 0x54410 - 0x4C010 gives 0x8400, and the region end gives 0xB9D0, inside 16
                    // bits.
                    rom_->set_split_word(low_table(group) + i, high_table(group) + i,
                                           static_cast<std::uint16_t>(at - layout.base));
                }
            }
        }
        fence.commit();
    } catch (const fence_error&) {
        // The image is as it was; so are the holders, which move only below.
        return key_of(2 * pair, 0);
    }
    // A shared holder is set once per sharer, each time to the same offset, which the key's pair
    // plan looks up by holder.
    for (std::size_t key = 0; key < holders.size(); ++key)
        *holders[key] = plan.pairs[static_cast<std::size_t>(pair_of(static_cast<std::uint16_t>(key)))].at.at(
            holders[key].get());
    return std::nullopt;
}

} // namespace nes
