/*
 * Builds the dialogue bank of a test image from a plan. Keys without a planned text get a
 * four-byte default text. Any pair listed in room_left is first padded so that a chosen number of
 * bytes stays free at its region's end. Each pair's 512 keys are then packed in key order from the
 * region start, and shared keys reuse an earlier key's offset. Last, each of the pair's two groups
 * gets 256 split pointers taken relative to the pair's base.
 */
#include "support/talk_bank.h"

#include <stdexcept>

#include "text/talk_texts.h"

namespace zt {

namespace {

using bank = nes::talk_texts_t;

std::vector<std::uint8_t> planned_bytes(const talk_bank_plan& plan, std::uint16_t key) {
    const auto it = plan.texts.find(key);
    // A planned entry wins over the default, so padding added to the copied plan is picked up here
    // too.
    return it != plan.texts.end() ? it->second : default_talk_bytes(key);
}

// The bytes the texts of `pair` take when packed.
std::size_t packed_size(const talk_bank_plan& plan, int pair) {
    std::size_t size = 0;
    for (int k = pair * 512; k < pair * 512 + 512; ++k)
        if (!plan.shared.count(static_cast<std::uint16_t>(k)))
            size += planned_bytes(plan, static_cast<std::uint16_t>(k)).size();
    return size;
}

} // namespace

std::vector<std::uint8_t> default_talk_bytes(std::uint16_t key) {
    // Key 0x1A5 gives B0 11 15 FF, since 0xA5 % 0xA0 is 5.
    return {0xB0, static_cast<std::uint8_t>(0x10 + (key >> 8)), static_cast<std::uint8_t>(0x10 + (key & 0xFF) % 0xA0),
            0xFF};
}

std::vector<std::uint8_t> talk_bytes(std::vector<std::uint8_t> codes) {
    codes.push_back(0xFF);
    return codes;
}

std::vector<std::size_t> plant_talk_bank(image_builder& image, const talk_bank_plan& given) {
    // Works on a copy so the caller's plan never gains the padding entries.
    talk_bank_plan plan = given;
    // Pad with long texts of 0x20 codes from the pair's last key downwards.
    for (const auto& [pair, left] : given.room_left) {
        const auto& layout = bank::pairs[static_cast<std::size_t>(pair)];
        const std::size_t room = layout.region_end - layout.region_begin;
        std::size_t size = packed_size(plan, pair);
        if (size + left > room) throw std::logic_error("the planted texts leave less room than asked");
        // The bytes to add by growing texts. A pair that is already too full has been rejected
        // above.
        std::size_t extra = room - left - size;
        for (int k = pair * 512 + 511; extra > 0 && k >= pair * 512; --k) {
            const auto key = static_cast<std::uint16_t>(k);
            if (plan.texts.count(key) || plan.shared.count(key)) continue;
            const std::size_t now = default_talk_bytes(key).size();
            // Each padded text is capped at 250 bytes. With 4 default bytes and extra = 300, the
            // last key grows by 246 and the next lower one by 54.
            const std::size_t grow = std::min<std::size_t>(extra, 250 - now);
            plan.texts[key] = std::vector<std::uint8_t>(now + grow - 1, 0x20);
            plan.texts[key].push_back(0xFF);
            extra -= grow;
        }
        if (extra > 0) throw std::logic_error("too few keys to pad the region pair");
    }

    std::vector<std::size_t> at(bank::key_count);
    for (int pair = 0; pair < bank::pair_count; ++pair) {
        const auto& layout = bank::pairs[static_cast<std::size_t>(pair)];
        std::size_t pos = layout.region_begin;
        for (int k = pair * 512; k < pair * 512 + 512; ++k) {
            const auto key = static_cast<std::uint16_t>(k);
            if (const auto s = plan.shared.find(key); s != plan.shared.end()) {
                // Only an earlier key of the same pair has its offset in `at` by this point, so a
                // later or foreign key would copy an unset offset.
                if (s->second >= key || s->second / 512 != key / 512)
                    throw std::logic_error("a text shares storage only with an earlier key of its pair");
                at[key] = at[s->second];
                continue;
            }
            const std::vector<std::uint8_t> bytes = planned_bytes(plan, key);
            if (pos + bytes.size() > layout.region_end) throw std::logic_error("the planted texts overflow");
            image.poke(pos, bytes);
            at[key] = pos;
            pos += bytes.size();
        }
        for (int group = 2 * pair; group < 2 * pair + 2; ++group) {
            std::vector<std::uint16_t> pointers;
            for (int index = 0; index < 256; ++index)
                pointers.push_back(static_cast<std::uint16_t>(at[bank::key_of(group, index)] - layout.base));
            image.split_pointers(bank::low_table(group), bank::high_table(group), pointers);
        }
    }
    return at;
}

} // namespace zt
