#include "text/closed_name.h"

#include "core/rom.h"

namespace nes {

closed_name_read_t read_closed_name(const rom_t& image, std::size_t offset, std::size_t record_start,
                                    const closed_name_rule_t& rule) {
    closed_name_read_t read;
    std::uint8_t page = 0;
    std::size_t pos = offset;
    const std::size_t limit = rule.stop_at ? record_start + rule.stop_at : SIZE_MAX;
    const std::size_t end = image.size();
    while (pos < limit && pos < end) {
        const std::uint8_t c = image.byte(pos);
        if (c == 0xFF || c > rule.page_last) {
            ++pos;  // the closing byte is the name's: another byte there would read on
            break;
        }
        if (c >= 0xB0) {
            if (pos + 1 >= end) {
                ++pos;  // a page byte cut by the image's end was read all the same
                break;
            }
            page = c;
            read.name.push_back({page, image.byte(pos + 1)});
            pos += 2;
        } else {
            read.name.push_back({page, c});
            pos += 1;
        }
    }
    read.size = pos - offset;
    return read;
}

std::vector<std::uint8_t> encode_closed_name(const game_text_t& name) {
    std::vector<std::uint8_t> out;
    std::uint8_t page = 0;
    for (const auto& e : name) {
        // A page-0 element has no page byte to write; it goes out bare. A
        // code of 0xB0 or above would read back as a page byte, so it always
        // takes its page byte, also when its page is already current.
        if (e.page != 0 && (e.page != page || e.code >= 0xB0)) {
            out.push_back(e.page);
            page = e.page;
        }
        out.push_back(e.code);
    }
    out.push_back(0xFF);
    return out;
}

} // namespace nes
