#include "mainwnd/jump_openers.h"

#include "mainwnd/zorvan_dlg.h"
#include "world/jump_dlg.h"

namespace {

template <int table>
void open_jumps(CZorvanDlg& window) {
    document_t& doc = window.document();
    doc.ensure_palettes();
    doc.ensure_map_layouts();
    doc.ensure_talks();
    const treasure_map_t map{*doc.rom, *doc.text_codec, doc.talks.get(), *doc.talk_font, *doc.palettes, *doc.map_layouts};
    JumpDlg dlg(map, table, &window);
    dlg.DoModal();
}

} // namespace

void open_jumps_1(CZorvanDlg& window) { open_jumps<0>(window); }
void open_jumps_2(CZorvanDlg& window) { open_jumps<1>(window); }
