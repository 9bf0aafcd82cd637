#pragma once
#include <array>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <vector>

#include "world/npc.h"

namespace nes {

class rom_t;

// Maps whose list may be stored shared with the next map's list: when their
// pointers are equal, the map reads empty and gets a list of its own at the
// next save.
extern const std::set<std::uint8_t> npc_special_maps;

// The NPCs of every map: 192 lists behind a pointer table, closed by 0xFF
// each, growing only into the 88 spare bytes behind them. Everything is read
// when the table is built; the image changes only through `save`.
class npc_table_t {
public:
    static constexpr std::size_t map_count = 192;
    // Maps below this are named and shown by the editors; the rest are only
    // read and written back.
    static constexpr std::size_t shown_maps = 160;
    static constexpr std::size_t pointer_low = 0x68E10;   // + map id
    static constexpr std::size_t pointer_high = 0x68ED0;  // + map id
    static constexpr std::size_t pointer_end = pointer_high + map_count;
    static constexpr std::size_t list_base = 0x60010;     // + pointer
    static constexpr std::size_t spare_begin = 0x6A617;
    static constexpr std::size_t spare_bytes = 88;
    static constexpr std::size_t spare_end = spare_begin + spare_bytes;
    // Where the lists may lie: behind their pointer tables (the chest records
    // end where the pointer tables begin) up to the end of the spare area.
    static constexpr std::size_t lists_begin = pointer_end;
    static constexpr std::size_t lists_end = spare_end;
    // A free slot is room for the longest record.
    static constexpr int slot_bytes = static_cast<int>(npc_t::event_bytes);
    static constexpr int highest_number = 255;

    using list_t = std::map<int, npc_t>;  // NPC number -> NPC
    using visitor_t = std::function<void(std::uint8_t map, int number, npc_t& npc)>;

    enum class save_result {
        saved,
        // Some list would lie outside the lists' region or run into another list.
        does_not_fit,
        // Some villager's record would start with the list's end byte.
        ends_list,
    };

    // Reads every pointer and list. Throws nes::image_error, before reading
    // any list, when the image lacks the pointer tables or the spare area,
    // and when a list runs past the end of the image.
    explicit npc_table_t(rom_t& image);

    // The NPC, changed in place by the caller; null when there is none.
    npc_t* get(std::uint8_t map, int number);
    const npc_t* get(std::uint8_t map, int number) const;
    // The list of a map (maps that share a list give the same one).
    const list_t& list(std::uint8_t map) const;
    // Every NPC, maps in ascending id order, numbers ascending.
    void for_each(const visitor_t& f);
    // Appends a copy of `npc` to the map's list and gives its number, one past
    // the highest (0 on an empty map); nothing when the highest is already
    // 255. The free space is the caller's to check.
    std::optional<int> insert(std::uint8_t map, const npc_t& npc);
    // Removes that NPC; a missing one is left alone.
    void erase(std::uint8_t map, int number);

    // The free room: as read while the lists are as they were read, and
    // after any change as the image would read once saved as the table
    // stands. Counting from the bytes the save leaves, rather than adding up
    // records, keeps the count the same when the image is read again.
    int free_bytes() const;
    // How many more records of the longest kind fit, by that count.
    int free_slots() const {
        const int bytes = free_bytes();
        return bytes < slot_bytes ? 0 : bytes / slot_bytes;
    }

    // Whether `save` would write; it checks every list where its pointer
    // puts it, and every record.
    save_result check_save() const;
    // Writes every pointer and list, after the check; a refused save writes
    // nothing.
    save_result save();

    rom_t* rom = nullptr;
    // The pointers as they will be written.
    std::array<std::uint16_t, map_count> pointers{};

private:
    // One list as the save writes it.
    struct placed_list_t {
        std::size_t at;
        std::vector<std::uint8_t> bytes;
        bool operator==(const placed_list_t&) const = default;
    };
    // The spare bytes in use, given the spare area and the file offset where
    // the lists end: all the lists reach over, and behind them the bytes
    // before the first pair of 0xFF. The closing bytes of empty lists that
    // grew into the spare area read as such a pair too; looking for it only
    // behind the lists keeps those from counting as free.
    static std::size_t spare_used(const std::vector<std::uint8_t>& spare, std::size_t lists_end);
    std::vector<placed_list_t> placed_lists() const;
    // The free bytes the image reads as once these lists are written.
    int free_bytes_once_written(const std::vector<placed_list_t>& placed) const;
    void shift_behind(std::uint8_t map, int delta);
    // Reads the list at `offset` and gives the offset just past its closing byte.
    std::size_t read_list(std::uint8_t map, std::size_t offset);

    // Lists are held by their owner, the lowest map id that reads them.
    std::array<list_t, map_count> lists_{};
    std::array<std::uint8_t, map_count> owner_{};
    // The lists as read, and the free count that read gives.
    std::vector<placed_list_t> as_read_;
    int read_free_bytes_ = 0;
};

// A new table read from the image.
std::unique_ptr<npc_table_t> make_npc_table(rom_t& image);

} // namespace nes
