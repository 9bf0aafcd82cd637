#include "text/talk_texts.h"

#include <stdexcept>

#include "core/rom.h"
#include "text/talk_text.h"

namespace nes {

namespace {

int pair_of(std::uint16_t key) { return (key >> 8) / 2; }

void check_key(std::uint16_t key) {
    if (key >= talk_texts_t::key_count) throw std::out_of_range("talk text key out of range");
}

} // namespace

talk_texts_t::talk_texts_t(rom_t& image) : image_(&image) {
    const bool vexal = image.is_vexal();
    const std::span<const std::uint8_t> bytes(image.data);
    for (int pair = 0; pair < pair_count; ++pair) {
        // Texts read from one offset share its holder, but only within the pair.
        std::map<std::size_t, holder_t> at_offset;
        for (int group = 2 * pair; group < 2 * pair + 2; ++group) {
            for (int index = 0; index < texts_per_group; ++index) {
                const std::uint16_t key = key_of(group, index);
                const auto i = static_cast<std::size_t>(index);
                const std::size_t offset =
                    pairs[static_cast<std::size_t>(pair)].base +
                    image.split_word(low_table(group) + i, high_table(group) + i);
                talk_text_read_t read = read_talk_text(bytes, offset, vexal);
                original_t& original = originals_[key];
                if (read.closed)
                    original.bytes.assign(bytes.begin() + static_cast<std::ptrdiff_t>(offset),
                                          bytes.begin() + static_cast<std::ptrdiff_t>(offset + read.size));
                original.text = read.text;
                texts[key] = std::move(read.text);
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

std::size_t talk_texts_t::offset(std::uint16_t key) const { return *holder(key); }

std::vector<std::uint16_t> talk_texts_t::sharers(std::uint16_t key) const {
    const holder_t& own = holder(key);
    const int first = pair_of(key) * 2 * texts_per_group;
    std::vector<std::uint16_t> keys;
    for (int k = first; k < first + 2 * texts_per_group; ++k)
        if (holders.at(static_cast<std::uint16_t>(k)) == own) keys.push_back(static_cast<std::uint16_t>(k));
    return keys;
}

void talk_texts_t::replace(std::uint16_t key, const game_text_t& text) {
    for (std::uint16_t k : sharers(key)) texts.at(k) = text;
}

bool talk_texts_t::detach(int group, int index) {
    if (group < 0 || group >= group_count || index < 0 || index >= texts_per_group)
        throw std::out_of_range("talk text key out of range");
    // Offset 0 lies in no region: the next save places the text anew.
    holders.at(key_of(group, index)) = std::make_shared<std::size_t>(0);
    return true;
}

talk_texts_t::plan_t talk_texts_t::lay_out(std::optional<std::uint16_t> override_key,
                                           const game_text_t* override_text) const {
    const holder_t* override_holder = override_key ? &holder(*override_key) : nullptr;
    plan_t plan;
    for (int pair = 0; pair < pair_count; ++pair) {
        const pair_layout_t& layout = pairs[static_cast<std::size_t>(pair)];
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
            const original_t& original = originals_.at(key);
            std::optional<std::vector<std::uint8_t>> encoded;
            const std::vector<std::uint8_t>* bytes = nullptr;
            if (!original.bytes.empty() && text == original.text) {
                bytes = &original.bytes;
            } else {
                encoded = encode_talk_text(text);
                if (encoded && encoded->size() <= talk_text_max_size) bytes = &*encoded;
            }
            if (!bytes || bytes->size() > room - out.bytes.size()) {
                plan.failure = key;
                return plan;
            }
            out.at[own.get()] = layout.region_begin + out.bytes.size();
            out.bytes.insert(out.bytes.end(), bytes->begin(), bytes->end());
        }
    }
    return plan;
}

std::optional<std::uint16_t> talk_texts_t::layout_failure(std::uint16_t key, const game_text_t& text) const {
    return lay_out(key, &text).failure;
}

std::optional<std::uint16_t> talk_texts_t::save() {
    const plan_t plan = lay_out(std::nullopt, nullptr);
    if (plan.failure) return plan.failure;
    for (int pair = 0; pair < pair_count; ++pair) {
        const pair_layout_t& layout = pairs[static_cast<std::size_t>(pair)];
        const pair_plan_t& placed = plan.pairs[static_cast<std::size_t>(pair)];
        image_->write(layout.region_begin, placed.bytes);
        for (int group = 2 * pair; group < 2 * pair + 2; ++group) {
            for (int index = 0; index < texts_per_group; ++index) {
                const holder_t& own = holders.at(key_of(group, index));
                *own = placed.at.at(own.get());
                const auto i = static_cast<std::size_t>(index);
                image_->set_split_word(low_table(group) + i, high_table(group) + i,
                                       static_cast<std::uint16_t>(*own - layout.base));
            }
        }
    }
    return std::nullopt;
}

} // namespace nes
