#include "mainwnd/font_openers.h"

#include "mainwnd/zorvan_dlg.h"
#include "document/document.h"
#include "text/font_fight_dlg.h"
#include "text/font_talk_dlg.h"

// Both fonts and the codec are built when the image is loaded.
void open_talk_font_editor(CZorvanDlg& window) {
    document_t& doc = window.document();
    FontTalkDlg dlg(*doc.rom, *doc.talk_font, *doc.text_codec, &window);
    dlg.DoModal();
}

void open_fight_font_editor(CZorvanDlg& window) {
    document_t& doc = window.document();
    FontFightDlg dlg(*doc.rom, *doc.fight_font, *doc.text_codec, &window);
    dlg.DoModal();
}
