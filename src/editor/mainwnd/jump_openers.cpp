/*
 * Opens the jump list of either table over the map models, which document_map_models builds when
 * they are absent.
 */
#include "mainwnd/jump_openers.h"

#include "mainwnd/zorvan_dlg.h"
#include "world/jump_dlg.h"
#include "world/map_models.h"

namespace {

// The template argument is the table index handed to JumpDlg.
template <int table>
void open_jumps(CZorvanDlg& window) {
    document_t& doc = window.document();
    const treasure_map_t map = document_map_models(doc);
    JumpDlg dlg(map, table, &window);
    dlg.DoModal();
}

} // namespace

void open_jumps_1(CZorvanDlg& window) { open_jumps<0>(window); }
void open_jumps_2(CZorvanDlg& window) { open_jumps<1>(window); }
