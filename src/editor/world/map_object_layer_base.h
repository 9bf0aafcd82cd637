#pragma once
#include <QString>
#include <cstdint>
#include <memory>
#include <optional>

#include "world/map_coord.h"

class QPainter;
class QWidget;

namespace nes {
class glyph_font_t;
class map_layouts_t;
class palette_store_t;
class rom_t;
class talk_texts_t;
class text_codec_t;
} // namespace nes

// Which NPC stands somewhere: the map it belongs to and its number there.
struct map_npc_ref_t {
    std::uint8_t map = 0;
    int number = 0;
    friend bool operator==(const map_npc_ref_t&, const map_npc_ref_t&) = default;
};

// What a jump marker at a coordinate is: nothing, the start of a jump (with
// the map it leads to) or a destination.
struct map_jump_end_t {
    enum kind_t { none, start, destination };
    kind_t kind = none;
    std::uint8_t dest_map = 0;
};

// The NPCs and jumps the map editor draws over the map and edits with the
// mouse. The editor reaches them only through these calls; a coordinate is
// the one under the pointer, x and y the top-left pixel of its 16x16 cell.
class map_object_layer_base_t {
public:
    virtual ~map_object_layer_base_t() = default;

    virtual std::optional<map_npc_ref_t> npc_at(const nes::map_coord_t& c) const = 0;
    virtual bool jump_at(const nes::map_coord_t& c) const = 0;
    virtual map_jump_end_t jump_kind_at(const nes::map_coord_t& c) const = 0;

    virtual void paint_npcs(QPainter& p, int x, int y, const nes::map_coord_t& c) = 0;
    virtual void paint_jump(QPainter& p, int x, int y, const nes::map_coord_t& c) = 0;

    // The editors open as modal children of `owner`.
    virtual bool edit_npc_at(QWidget* owner, std::uint8_t map, const nes::map_coord_t& c) = 0;
    virtual void add_npc(QWidget* owner, std::uint8_t map, const nes::map_coord_t& c) = 0;
    virtual void move_npc(std::uint8_t map, int number, const nes::map_coord_t& c) = 0;
    virtual void delete_npc(std::uint8_t map, int number) = 0;
    virtual bool edit_jump_at(QWidget* owner, const nes::map_coord_t& c) = 0;
    virtual bool add_jump(QWidget* owner, int table, const nes::map_coord_t& start,
                          const nes::map_coord_t& destination) = 0;
    virtual void delete_jump(const nes::map_coord_t& c) = 0;

    // Saving is in two steps so that a refusal leaves the image untouched:
    // the check gives the message to show (empty when everything fits), and
    // only then are the tables written. Should a table still refuse, `save`
    // stops there and gives that table's message; the tables it wrote before
    // stay written.
    virtual QString check_save() const = 0;
    virtual QString save() = 0;
};

// The layer of a map editor window, built from the editor's six models
// (`talks` may be null).
std::unique_ptr<map_object_layer_base_t> make_map_object_layer(nes::rom_t& image, nes::text_codec_t& codec,
                                                               nes::talk_texts_t* talks, nes::glyph_font_t& talk_font,
                                                               nes::palette_store_t& palettes,
                                                               nes::map_layouts_t& layouts);
