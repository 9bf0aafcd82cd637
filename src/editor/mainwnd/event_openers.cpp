/*
 * Runs the event dialog modally over the document's image, text codec and hero table.
 */
#include "mainwnd/event_openers.h"

#include "document/document.h"
#include "mainwnd/zorvan_dlg.h"
#include "story/event_dlg.h"

void open_events(CZorvanDlg& window) {
    document_t& doc = window.document();
    EventDlg dlg(*doc.rom, *doc.text_codec, *doc.heroes, &window);
    dlg.DoModal();
}
