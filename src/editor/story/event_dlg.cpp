#include "story/event_dlg.h"

#include <QHBoxLayout>
#include <QPushButton>
#include <QVBoxLayout>

#include "core/ansi_text.h"
#include "core/rom.h"
#include "framework/report_list.h"
#include "records/goods_table.h"
#include "story/describe_instructions.h"
#include "story/event_table.h"
#include "story/instruction_dlg.h"

EventDlg::EventDlg(nes::rom_t& image, nes::text_codec_t& codec, const nes::hero_table_t& heroes, QWidget* parent)
    : dialog(template_number, QStringLiteral("事件信息"), parent), rom_(image), codec_(codec), heroes_(heroes) {
    auto* top = new QVBoxLayout(this);
    auto* list = add_report(IDC_LIST);
    list->set_columns({{QStringLiteral("序号"), 50}, {QStringLiteral("指令"), 80}, {QStringLiteral("内容"), 200}});
    list->setMinimumSize(360, 300);
    top->addWidget(list, 1);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    buttons->addWidget(add_button(IDC_ADD, QStringLiteral("增加事件")));
    // Removing events is not offered: the button is there and does nothing.
    buttons->addWidget(add_button(IDC_REMOVE, QStringLiteral("删除事件")));
    top->addLayout(buttons);

    on_clicked(IDC_ADD, [this] { OnBnClickedAdd(); });
}

bool EventDlg::OnInitDialog() {
    dialog::OnInitDialog();
    // The instruction dialog reads the item table from a button of this one;
    // its bounds are checked now so that no later step can fail on them.
    rom_.require(0, nes::goods_table_t::required_size, "item table");
    FillEventList(nes::event_table_t(rom_));
    return true;
}

void EventDlg::FillEventList(const nes::event_table_t& table) {
    auto* list = item<framework::report_list>(IDC_LIST);
    list->remove_all();
    int row = 0;
    for (const auto& [key, instructions] : table.events) {
        list->add_row(key, {QString::asprintf("%02X", row), QString::asprintf("F9%X", key),
                            QString::fromStdString(nes::utf8_to_ansi(describe_instructions(instructions)))});
        ++row;
    }
}

void EventDlg::OnBnClickedAdd() {
    InstructionDlg dlg(rom_, codec_, heroes_, this);
    if (dlg.DoModal() != IDOK) return;
    // Nothing to place: an event needs at least one instruction.
    if (dlg.instructions().empty()) return;
    nes::event_table_t table(rom_);
    if (table.add(dlg.instructions()) == 0 || !table.save()) {
        framework::ui().message(this, QStringLiteral("可用地址空间不足，不能写入新指令"));
        return;
    }
    FillEventList(table);
}
