/*
 * Edits the steps of the troop gauge: two colour buttons and threshold and length boxes for each
 * step, with a preview painted on the right. Every colour pick or valid typed number goes into the
 * table at once and repaints the preview. The preview draws each step's bar twice, ours from the
 * left edge and the enemy's from the right, each half the step's length wide. OK checks the boxes
 * through UpdateData and writes the table.
 */
#include "records/soldier_slot_dlg.h"

#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPushButton>

#include "framework/colors.h"
#include "framework/data_exchange.h"
#include "framework/nes_color_button.h"
#include "framework/number_text.h"
#include "framework/paint_area.h"

// The constructor and DoDataExchange index this array by step, so the table must not hold more
// steps than it has entries.
const SoldierSlotDlg::step_ids SoldierSlotDlg::ids[nes::soldier_slot_table_t::steps_count] = {
    {1099, 1094, 1003, 1021}, {1100, 1095, 1004, 1037}, {1101, 1096, 1005, 1022},
    {1102, 1097, 1006, 1024}, {1103, 1098, 1018, 1026}, {1105, 1104, 1007, 1030},
};

namespace {

// The vertical distance between the tops of two bars; the preview's height is 9 + 30 per step, so
// six steps give 189.
constexpr int bar_gap = 30;
constexpr int bar_height = 20;

} // namespace

SoldierSlotDlg::SoldierSlotDlg(nes::rom_t& image, QWidget* parent)
    : dialog(template_number, QStringLiteral("兵力槽信息"), parent), table_(nes::make_soldier_slot_table(image)) {
    auto* grid = new QGridLayout(this);
    const char* headers[] = {"我方：", "敌方：", "兵力：", "长度："};
    // The headers take grid row 0, so step i goes in row i + 1.
    for (int c = 0; c < 4; ++c) grid->addWidget(new QLabel(QString::fromUtf8(headers[c])), 0, c);
    for (std::size_t i = 0; i < table_->steps.size(); ++i) {
        const step_ids& s = ids[i];
        const int r = int(i) + 1;
        auto* ours = add(s.our_color, new framework::nes_color_button);
        auto* theirs = add(s.enemy_color, new framework::nes_color_button);
        ours->set_index(table_->steps[i].our_color);
        theirs->set_index(table_->steps[i].enemy_color);
        grid->addWidget(ours, r, 0);
        grid->addWidget(theirs, r, 1);
        grid->addWidget(add_digits_edit(s.threshold), r, 2);
        grid->addWidget(add_digits_edit(s.length), r, 3);
        // Each lambda captures its step index by value, so each button writes only its own step.
        connect(ours, &framework::nes_color_button::index_picked, this, [this, i](int index) {
            table_->steps[i].our_color = static_cast<std::uint8_t>(index);
            item(preview_id)->update();
        });
        connect(theirs, &framework::nes_color_button::index_picked, this, [this, i](int index) {
            table_->steps[i].enemy_color = static_cast<std::uint8_t>(index);
            item(preview_id)->update();
        });
        // The box id passed in tells OnValueChanged whether the threshold or the length changed.
        on_edited(s.threshold, [this, i] { OnValueChanged(i, ids[i].threshold); });
        on_edited(s.length, [this, i] { OnValueChanged(i, ids[i].length); });
    }
    // Step 0 has no threshold in the image.
    item<QLineEdit>(ids[0].threshold)->setReadOnly(true);
    auto* preview = add_paint_area(preview_id, QSize(260, 9 + bar_gap * int(table_->steps.size())));
    preview->on_paint = [this](QPainter& p) { OnPaint(p); };
    // The preview spans rows 0 to 7 of column 4, beside the header and the step rows.
    grid->addWidget(preview, 0, 4, 8, 1);
    auto* ok = add_button(IDOK, QStringLiteral("应用"));
    ok->setDefault(true);
    grid->addWidget(ok, 8, 4, Qt::AlignRight);
}

void SoldierSlotDlg::DoDataExchange(framework::data_exchange& dx) {
    // Saving only checks the boxes: their values were stored as the user typed.
    for (std::size_t i = 0; i < table_->steps.size(); ++i) {
        std::uint16_t threshold = table_->steps[i].threshold;
        std::uint16_t length = table_->steps[i].length;
        // Step 0's threshold is shown when loading but skipped when saving, so its read-only box
        // is never checked.
        if (i > 0 || !dx.saving()) dx.word(ids[i].threshold, threshold);
        dx.word(ids[i].length, length);
    }
}

void SoldierSlotDlg::OnValueChanged(std::size_t step, int box) {
    const std::optional<long long> v = framework::parse_integer(item<QLineEdit>(box)->text());
    // Unparsable or out-of-range text is ignored, and the step keeps its previous value.
    if (!v || *v < 0 || *v > 0xFFFF) return;
    auto& s = table_->steps[step];
    (box == ids[step].length ? s.length : s.threshold) = static_cast<std::uint16_t>(*v);
    item(preview_id)->update();
}

void SoldierSlotDlg::OnPaint(QPainter& p) {
    // The area's own bounds clip the bars, however long a length is.
    const QRect area = item(preview_id)->rect();
    p.fillRect(area, Qt::black);
    for (std::size_t i = 0; i < table_->steps.size(); ++i) {
        // Bars are half the length wide: a length of 100 gives 50 pixels, and a length of 0 or 1
        // gives 0 and draws no bar.
        const int h = table_->steps[i].length / 2;
        const int top = area.top() + 9 + bar_gap * int(i);
        if (h == 0) continue;
        // Our bar starts 2 pixels in from the left; the enemy's bar ends 2 pixels before the right
        // edge. With left 0 and right 259, a bar 50 wide spans x = 208 to 257.
        p.fillRect(QRect(area.left() + 2, top, h, bar_height),
                   framework::to_qcolor(item<framework::nes_color_button>(ids[i].our_color)->color()));
        p.fillRect(QRect(area.right() + 1 - 2 - h, top, h, bar_height),
                   framework::to_qcolor(item<framework::nes_color_button>(ids[i].enemy_color)->color()));
    }
}

void SoldierSlotDlg::OnOK() {
    // A box that fails its check keeps the dialog open and writes nothing.
    if (!UpdateData(true)) return;
    table_->save();
    EndDialog(IDOK);
}
