#include "world/npc_model_dlg.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QSignalBlocker>
#include <QPainter>
#include <QPushButton>

#include "core/palette_store.h"
#include "framework/code_combo.h"
#include "framework/nes_color_button.h"
#include "framework/paint_area.h"
#include "framework/report_list.h"
#include "framework/services.h"
#include "res/strings.h"
#include "world/sprite_descriptor.h"
#include "world/sprite_model_table.h"

using framework::code_combo;
using framework::nes_color_button;
using framework::report_list;

namespace {
// Six frames of 32 pixels 36 apart, 4 pixels from the top.
constexpr QSize preview_size(6 * 36 + 4, 40);
} // namespace

NPCModelDlg::NPCModelDlg(nes::rom_t&, nes::palette_store_t& palettes, nes::sprite_model_table_t& models,
                         QWidget* parent)
    : dialog(template_number, QStringLiteral("NPC模型信息"), parent), palettes_(palettes), models_(models) {
    auto* grid = new QGridLayout(this);
    report_list* list = add_report(IDC_LIST);
    list->set_columns({{QStringLiteral("序号"), 50}, {QStringLiteral("NPC"), 50}, {QStringLiteral("调色盘"), 100}});
    grid->addWidget(list, 0, 0, 5, 1);
    grid->addWidget(new QLabel(QStringLiteral("调色盘："), this), 0, 1);
    grid->addWidget(add_combo(IDC_KEY), 0, 2);
    grid->addWidget(new QLabel(QStringLiteral("NPC："), this), 1, 1);
    grid->addWidget(add_combo(IDC_DESCRIPTOR), 1, 2);
    auto* colors = new QHBoxLayout;
    for (int i = 0; i < 4; ++i) {
        auto* button = add(IDC_COLOR0 + i, new nes_color_button(this));
        colors->addWidget(button);
        connect(button, &nes_color_button::index_picked, this, [this] { OnColorPicked(); });
    }
    colors->addStretch(1);
    grid->addLayout(colors, 2, 1, 1, 2);
    framework::paint_area* preview = add_paint_area(IDC_PREVIEW, preview_size);
    grid->addWidget(preview, 3, 1, 1, 2);
    grid->addWidget(add_button(IDOK, QStringLiteral("应用")), 4, 1, 1, 2, Qt::AlignRight | Qt::AlignBottom);
    grid->setColumnStretch(0, 1);
    resize(520, 360);

    preview->on_paint = [this, preview](QPainter& p) {
        p.fillRect(preview->rect(), Qt::black);
        for (int k = 0; k < 6; ++k) framework::paint_sprite_frame(p, frames_[k], 36 * k, 4, 2, preview_colors_);
    };
    connect(list, &report_list::selection_changed, this, [this](int key) { OnRowSelected(key); });
    on_picked(IDC_KEY, [this] { OnCbnSelchangeKey(); });
    on_picked(IDC_DESCRIPTOR, [this] { OnCbnSelchangeDescriptor(); });
}

bool NPCModelDlg::OnInitDialog() {
    dialog::OnInitDialog();
    auto* keys = item<code_combo>(IDC_KEY);
    keys->remove_all();
    for (int key : {0, 5, 10, 15}) keys->add_code(key);
    auto* descriptors = item<code_combo>(IDC_DESCRIPTOR);
    descriptors->remove_all();
    descriptors->fill_codes(0, nes::last_offered_sprite_descriptor);
    auto* list = item<report_list>(IDC_LIST);
    const QSignalBlocker quiet(list);
    list->remove_all();
    for (std::size_t i = 0; i < models_.block.size(); ++i) {
        const auto& entry = models_.block[i];
        list->add_row(static_cast<int>(i), {QString::asprintf("%02X", static_cast<unsigned>(i)),
                                            QString::asprintf("%02X", entry.descriptor),
                                            QString::asprintf("%02X", entry.palette_key)});
    }
    return true;
}

std::array<int, 4> NPCModelDlg::color_indices() const {
    std::array<int, 4> indices{};
    for (int i = 0; i < 4; ++i) indices[i] = item<nes_color_button>(IDC_COLOR0 + i)->index();
    return indices;
}

void NPCModelDlg::show_key_colors(int key) {
    // A key without a sprite palette reads four zero indices.
    const auto indices = framework::unpack_indices(palettes_.get_sprite_palette(key));
    for (int i = 0; i < 4; ++i) item<nes_color_button>(IDC_COLOR0 + i)->set_index(indices[i]);
    preview_colors_ = framework::index_colors(indices);
}

void NPCModelDlg::OnRowSelected(int row) {
    if (row < 0 || row >= static_cast<int>(models_.block.size())) return;
    row_ = row;
    const auto& entry = models_.block[static_cast<std::size_t>(row)];
    item<code_combo>(IDC_DESCRIPTOR)->show_value(entry.descriptor);
    // A key the list does not offer stays in the entry until the user picks one.
    item<code_combo>(IDC_KEY)->show_value(entry.palette_key);
    frames_ = models_.reader->get_descriptor_frames(entry.descriptor);
    show_key_colors(entry.palette_key);
    item(IDC_PREVIEW)->update();
}

void NPCModelDlg::store_entry() {
    auto& entry = models_.block[static_cast<std::size_t>(row_)];
    entry.palette_key = static_cast<std::uint8_t>(item<code_combo>(IDC_KEY)->code(entry.palette_key));
    entry.descriptor = static_cast<std::uint8_t>(item<code_combo>(IDC_DESCRIPTOR)->code(entry.descriptor));
}

void NPCModelDlg::OnCbnSelchangeKey() {
    if (row_ < 0) return;
    const int key = item<code_combo>(IDC_KEY)->code();
    show_key_colors(key);
    store_entry();
    item<report_list>(IDC_LIST)->set_cell(row_, 2, QString::asprintf("%02X", key));
    item(IDC_PREVIEW)->update();
}

void NPCModelDlg::OnCbnSelchangeDescriptor() {
    if (row_ < 0) return;
    const int descriptor = item<code_combo>(IDC_DESCRIPTOR)->code();
    frames_ = models_.reader->get_descriptor_frames(static_cast<std::uint8_t>(descriptor));
    store_entry();
    item<report_list>(IDC_LIST)->set_cell(row_, 1, QString::asprintf("%02X", descriptor));
    item(IDC_PREVIEW)->update();
}

void NPCModelDlg::OnColorPicked() {
    preview_colors_ = framework::index_colors(color_indices());
    item(IDC_PREVIEW)->update();
}

void NPCModelDlg::OnOK() {
    // The model table is the one write that can refuse, and a refused save
    // writes nothing: saved before the palette, a refused apply leaves the
    // image as it was and the edits stay in the dialog. The models stay where
    // they are, so they must already lie behind the general records.
    if (!models_.save_in_place()) {
        framework::ui().message(this, QString::fromUtf8(res::npc_models_do_not_fit));
        return;
    }
    // The buttons hold NES indices, so untouched colours go back as they came.
    // Without a chosen key no palette is stored; the store itself ignores keys
    // that have no sprite palette.
    auto* keys = item<code_combo>(IDC_KEY);
    if (row_ >= 0 && keys->code() >= 0 && !keys->placeholder_selected())
        palettes_.set_sprite_palette(keys->code(), framework::pack_indices(color_indices()));
    EndDialog(IDOK);
}
