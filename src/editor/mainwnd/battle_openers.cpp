/*
 * Opens the battle-parameter editors on the open image through run_on_image. Only open_other
 * checks the image's adviser code first; when that check fails it shows the unknown-code message
 * and returns before any table is built.
 */
#include "mainwnd/battle_openers.h"

#include "core/rom.h"
#include "document/document.h"
#include "framework/services.h"
#include "mainwnd/image_dialog.h"
#include "framework/list_text.h"
#include "mainwnd/zorvan_dlg.h"
#include "records/adviser_patch.h"
#include "records/attach_rate_dlg.h"
#include "records/fight_other_dlg.h"
#include "records/fight_rate_dlg.h"
#include "records/other_dlg.h"
#include "res/strings.h"

void open_attach_rate(CZorvanDlg& window) { run_on_image<AttachRateDlg>(window); }
void open_fight_rate(CZorvanDlg& window) { run_on_image<FightRateDlg>(window); }
void open_fight_other(CZorvanDlg& window) { run_on_image<FightOtherDlg>(window); }

void open_other(CZorvanDlg& window) {
    if (!nes::adviser_patch_t::recognised(*window.document().rom)) {
        framework::ui().message(&window, framework::qs(res::adviser_code_unknown));
        return;
    }
    run_on_image<OtherDlg>(window);
}
