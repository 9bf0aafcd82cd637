/*
 * Edits the attack counts of each weapon and each weapon kind, and the five extra attributes of
 * items of kind attr_kind. OnInitDialog reloads the three tables from the image and lists only
 * entries the tables hold. Picking an entry copies its bytes into the edits, and typing copies
 * each valid number back into the table at once. OK range-checks every enabled edit, then saves
 * the count and attribute tables.
 */
#include "records/goods_weapon_dlg.h"

#include <QFormLayout>
#include <QGroupBox>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "core/name_tables.h"
#include "framework/code_combo.h"
#include "framework/number_text.h"
#include "framework/list_text.h"

namespace {

// The four count edits; OnOK checks them together with attr_ids.
constexpr int count_ids[] = {GoodsWeaponDlg::IDC_WEAPON_PHYSICAL, GoodsWeaponDlg::IDC_WEAPON_PLOT,
                             GoodsWeaponDlg::IDC_KIND_PHYSICAL, GoodsWeaponDlg::IDC_KIND_PLOT};
// Upper bound for every count and attribute edit checked on OK.
constexpr long long max_byte = 0xFF;

// The kind range is inclusive at both ends.
bool is_weapon_kind(std::uint8_t kind) {
    return kind >= nes::attack_count_table_t::first_weapon_kind && kind <= nes::attack_count_table_t::last_weapon_kind;
}

} // namespace

GoodsWeaponDlg::GoodsWeaponDlg(nes::rom_t& image, const nes::text_codec_t& codec,
                               const std::map<std::uint8_t, nes::goods_t>& goods, QWidget* parent)
    : dialog(template_number, QStringLiteral("附加信息"), parent), rom_(image), codec_(codec), goods_(goods),
      plots_(image), counts_(image, plots_), attrs_(image) {
    auto* top = new QVBoxLayout(this);
    auto counts_group = [&](const char* title, int list, int physical, int plot) {
        auto* box = new QGroupBox(QString::fromUtf8(title));
        auto* form = new QFormLayout(box);
        form->addRow(add_combo(list));
        form->addRow(QStringLiteral("物理攻击次数："), add_digits_edit(physical));
        form->addRow(QStringLiteral("策略攻击次数："), add_digits_edit(plot));
        top->addWidget(box);
    };
    counts_group("武器", IDC_WEAPON, IDC_WEAPON_PHYSICAL, IDC_WEAPON_PLOT);
    counts_group("武器类型", IDC_KIND, IDC_KIND_PHYSICAL, IDC_KIND_PLOT);
    auto* extra = new QGroupBox(QStringLiteral("附加属性"));
    auto* extra_form = new QFormLayout(extra);
    extra_form->addRow(add_combo(IDC_ATTR_ITEM));
    const char* attr_labels[] = {"武力：", "智力：", "速度：", "防御力：", "攻击力："};
    for (int a = 0; a < int(nes::goods_attr_table_t::attr_count); ++a)
        extra_form->addRow(QString::fromUtf8(attr_labels[a]), add_digits_edit(attr_ids[a]));
    top->addWidget(extra);
    auto* ok = add_button(IDOK, QStringLiteral("确定"));
    ok->setDefault(true);
    top->addWidget(ok, 0, Qt::AlignRight);

    // Picking shows the entry's bytes and editing stores them, so each edit writes to whichever
    // entry its combo currently shows.
    on_picked(IDC_WEAPON, [this] { show_weapon(); });
    on_picked(IDC_KIND, [this] { show_kind(); });
    on_picked(IDC_ATTR_ITEM, [this] { show_attrs(); });
    on_edited(IDC_WEAPON_PHYSICAL, [this] { OnEnChangeWeapon(); });
    on_edited(IDC_WEAPON_PLOT, [this] { OnEnChangeWeapon(); });
    on_edited(IDC_KIND_PHYSICAL, [this] { OnEnChangeKind(); });
    on_edited(IDC_KIND_PLOT, [this] { OnEnChangeKind(); });
    for (int id : attr_ids) on_edited(id, [this] { OnEnChangeAttrs(); });
}

bool GoodsWeaponDlg::OnInitDialog() {
    plots_ = nes::plot_table_t(rom_);
    // plots_ is reloaded before counts_, which is built from it.
    counts_ = nes::attack_count_table_t(rom_, plots_);
    attrs_ = nes::goods_attr_table_t(rom_);
    auto* weapons = item<framework::code_combo>(IDC_WEAPON);
    auto* attr_items = item<framework::code_combo>(IDC_ATTR_ITEM);
    for (const auto& [id, g] : goods_) {
        const QString name = framework::game_text(codec_, g.name);
        // Only weapons the count table holds are listed, so an edit never
        // adds a key that the image has no bytes for.
        if (is_weapon_kind(g.type) && counts_.weapons.contains(id)) weapons->add_code(id, name);
        // Attribute items are listed the same way: they must be of kind attr_kind and present in
        // attrs_.
        if (g.type == attr_kind && attrs_.attrs.contains(id)) attr_items->add_code(id, name);
    }
    auto* kinds = item<framework::code_combo>(IDC_KIND);
    using counts_t = nes::attack_count_table_t;
    for (std::uint8_t k = counts_t::first_weapon_kind; k <= counts_t::last_weapon_kind; ++k)
        if (counts_.weapon_types.contains(k)) {
            const std::string_view name = nes::get_goods_type_name(k);
            // The kind byte is stored as the entry's data.
            kinds->add_item(QString::fromUtf8(name.data(), qsizetype(name.size())), k);
        }
    // A list without entries leaves its edits empty and closed.
    const struct {
        framework::code_combo* list;
        std::vector<int> edits;
    } groups[] = {{weapons, {IDC_WEAPON_PHYSICAL, IDC_WEAPON_PLOT}},
                  {kinds, {IDC_KIND_PHYSICAL, IDC_KIND_PLOT}},
                  {attr_items, {std::begin(attr_ids), std::end(attr_ids)}}};
    for (const auto& g : groups) {
        // An empty list and its edits are disabled, and OnOK skips disabled edits, so an empty
        // table does not block saving.
        const bool any = g.list->count() > 0;
        if (any) g.list->setCurrentIndex(0);
        g.list->setEnabled(any);
        for (int id : g.edits) enable(id, any);
    }
    // Each show method returns at once on a negative code, so an empty list leaves its edits
    // blank.
    show_weapon();
    show_kind();
    show_attrs();
    return dialog::OnInitDialog();
}

void GoodsWeaponDlg::set_text(int id, std::uint8_t value) { item<QLineEdit>(id)->setText(QString::number(value)); }

void GoodsWeaponDlg::show_weapon() {
    const int id = item<framework::code_combo>(IDC_WEAPON)->code();
    if (id < 0) return;
    // at() cannot miss, because the combo lists only keys that counts_.weapons holds.
    const nes::attack_counts_t& c = counts_.weapons.at(static_cast<std::uint8_t>(id));
    set_text(IDC_WEAPON_PHYSICAL, c.first);
    set_text(IDC_WEAPON_PLOT, c.second);
}

void GoodsWeaponDlg::show_kind() {
    const int kind = item<framework::code_combo>(IDC_KIND)->code();
    if (kind < 0) return;
    const nes::attack_counts_t& c = counts_.weapon_types.at(static_cast<std::uint8_t>(kind));
    set_text(IDC_KIND_PHYSICAL, c.first);
    set_text(IDC_KIND_PLOT, c.second);
}

void GoodsWeaponDlg::show_attrs() {
    const int id = item<framework::code_combo>(IDC_ATTR_ITEM)->code();
    if (id < 0) return;
    const auto& a = attrs_.attrs.at(static_cast<std::uint8_t>(id));
    for (std::size_t i = 0; i < a.size(); ++i) set_text(attr_ids[i], a[i]);
}

// While the user types, each box stores only a valid count; the apply
// button reports what is still out of range.
void GoodsWeaponDlg::take_byte(int id, std::uint8_t& value) const {
    // Text that parse_byte gives no value for leaves the stored byte as it was.
    if (auto v = framework::parse_byte(item<QLineEdit>(id)->text())) value = *v;
}

void GoodsWeaponDlg::OnEnChangeWeapon() {
    const int id = item<framework::code_combo>(IDC_WEAPON)->code();
    if (id < 0) return;
    nes::attack_counts_t& c = counts_.weapons.at(static_cast<std::uint8_t>(id));
    take_byte(IDC_WEAPON_PHYSICAL, c.first);
    take_byte(IDC_WEAPON_PLOT, c.second);
}

void GoodsWeaponDlg::OnEnChangeKind() {
    const int kind = item<framework::code_combo>(IDC_KIND)->code();
    if (kind < 0) return;
    nes::attack_counts_t& c = counts_.weapon_types.at(static_cast<std::uint8_t>(kind));
    take_byte(IDC_KIND_PHYSICAL, c.first);
    take_byte(IDC_KIND_PLOT, c.second);
}

void GoodsWeaponDlg::OnEnChangeAttrs() {
    const int id = item<framework::code_combo>(IDC_ATTR_ITEM)->code();
    if (id < 0) return;
    // Any single edit rewrites all five attribute bytes from their edits.
    auto& a = attrs_.attrs.at(static_cast<std::uint8_t>(id));
    for (std::size_t i = 0; i < a.size(); ++i)
        take_byte(attr_ids[i], a[i]);
}

void GoodsWeaponDlg::OnOK() {
    // Every open box must hold a count before anything is written.
    std::vector<int> boxes(std::begin(count_ids), std::end(count_ids));
    boxes.insert(boxes.end(), std::begin(attr_ids), std::end(attr_ids));
    for (int id : boxes)
        if (item(id)->isEnabled() && !checked_number(id, 0, max_byte)) return;
    counts_.save();
    attrs_.save();
    EndDialog(IDOK);
}
