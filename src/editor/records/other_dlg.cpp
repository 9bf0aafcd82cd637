/*
 * Shows one check box for the adviser patch: the state is read from the image on opening, the box
 * and patch_.on are exchanged, and OK writes the patch back before closing.
 */
#include "records/other_dlg.h"

#include <QCheckBox>
#include <QPushButton>
#include <QVBoxLayout>

#include "framework/data_exchange.h"

using framework::IDOK;

OtherDlg::OtherDlg(nes::rom_t& image, QWidget* parent)
    : dialog(template_number, QStringLiteral("杂项信息"), parent), patch_{&image, false} {
    auto* top = new QVBoxLayout(this);
    top->addWidget(add_check(IDC_ADVISERS, QStringLiteral("军师前五可出战")));
    auto* ok = add_button(IDOK, QStringLiteral("确定"));
    ok->setDefault(true);
    top->addWidget(ok, 0, Qt::AlignRight);
}

bool OtherDlg::OnInitDialog() {
    // patch_ starts with only the image pointer and false, and read needs that pointer to find the
    // image.
    patch_ = nes::adviser_patch_t::read(*patch_.rom);
    return dialog::OnInitDialog();
}

void OtherDlg::DoDataExchange(framework::data_exchange& dx) { dx.check(IDC_ADVISERS, patch_.on); }

void OtherDlg::OnOK() {
    if (!UpdateData(true)) return;
    patch_.save();
    EndDialog(IDOK);
}
