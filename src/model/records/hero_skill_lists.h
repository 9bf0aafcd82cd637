#pragma once
#include <array>
#include <cstddef>
#include <cstdint>

namespace nes {

class rom_t;

// The extended edition's three skills that live in lists of generals rather
// than in the records: "觉", "避" and "耐". A slot holding 0 is free.
enum class hero_skill_t { awaken, evade, endure };

class hero_skill_lists_t {
public:
    struct list_t {
        std::size_t at;
        std::size_t slots;
    };
    static constexpr list_t awaken_list = {0x807C0, 16};  // "觉"
    static constexpr list_t evade_list = {0x807D0, 32};   // "避"
    static constexpr list_t endure_list = {0x807F0, 32};  // "耐"
    static constexpr std::uint8_t free_slot = 0;

    enum class add_result { added, already_member, full, absent };

    // On the extended edition checks the three lists' bytes (nes::image_error
    // when the image is too short for them). A plain image has no such lists:
    // every general is outside them and nothing can be added.
    explicit hero_skill_lists_t(rom_t& image);
    explicit hero_skill_lists_t(rom_t* image) : hero_skill_lists_t(*image) {}

    bool available() const { return vexal_; }
    static const list_t& list(hero_skill_t skill);

    // Whether a slot holds the general. A free slot holds 0, so general 0 is
    // a member of every list with a free slot.
    bool contains(hero_skill_t skill, std::uint8_t general) const;
    // A general that a slot holds is a member already; otherwise the first
    // free slot takes it (written at once). Without a free slot the list is
    // full and nothing changes.
    add_result add(hero_skill_t skill, std::uint8_t general);
    // Frees every slot holding the general, in the image at once.
    void remove(hero_skill_t skill, std::uint8_t general);

    rom_t* rom = nullptr;

private:
    bool vexal_ = false;
};

} // namespace nes
