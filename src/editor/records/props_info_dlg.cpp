#include "records/props_info_dlg.h"

#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <optional>

#include "core/name_tables.h"
#include "core/rom.h"
#include "framework/code_combo.h"
#include "framework/data_exchange.h"
#include "framework/paint_area.h"
#include "records/goods.h"
#include "res/strings.h"
#include "text/weapon_ext_names.h"

namespace {

// A weapon kind's in-game name is three bytes: at most three glyphs.
constexpr std::size_t kind_name_room = 3;
// Kinds with a weapon extension name.
constexpr int last_weapon_kind = 7;

QString q(std::string_view utf8) { return QString::fromUtf8(utf8.data(), static_cast<qsizetype>(utf8.size())); }

} // namespace

CPropsInfoDlg::CPropsInfoDlg(nes::rom_t& image, nes::goods_t& goods, nes::text_codec_t& codec,
                             nes::glyph_font_t& talk_font, fit_check_t fits, QWidget* parent)
    : dialog(IDD, QStringLiteral("道具信息"), parent),
      rom_(image),
      goods_(goods),
      talk_font_(talk_font),
      name_(codec, talk_font, std::move(fits), {res::goods_names_do_not_fit, res::goods_records_do_not_fit}),
      name_preview_(codec, talk_font),
      kind_preview_(codec, talk_font) {
    // Enter and Esc neither apply nor close; the close box cancels.
    set_enter_esc(framework::enter_esc::swallowed);

    auto* grid = new QGridLayout(this);
    int row = 0;
    auto add_row = [&](const char* label, QWidget* field, QWidget* preview = nullptr) {
        grid->addWidget(new QLabel(QString::fromUtf8(label), this), row, 0);
        grid->addWidget(field, row, 1);
        if (preview) grid->addWidget(preview, row, 2, Qt::AlignLeft);
        ++row;
    };
    framework::paint_area* name_area = name_preview_.create(*this, IDC_NAME_PREVIEW);
    framework::paint_area* kind_area = kind_preview_.create(*this, IDC_KIND_PREVIEW, kind_name_room);
    add_row("名称：", add_edit(IDC_NAME), name_area);
    add_row("类型：", add_combo(IDC_KIND), kind_area);
    add_row("威力：", add_digits_edit(IDC_POWER));
    add_row("价格：", add_digits_edit(IDC_PRICE));
    add_row("选择目标：", add_combo(IDC_TARGET));
    grid->addWidget(add_button(IDOK, QStringLiteral("应用")), row, 0, 1, 3, Qt::AlignRight);
    grid->setColumnStretch(1, 1);

    // The name preview follows the user's typing only, so the dialog opens
    // with the record's own glyphs.
    on_edited(IDC_NAME, [this] { OnEnChangeName(); });
    on_picked(IDC_KIND, [this] { OnCbnSelchangeKind(); });
}

CPropsInfoDlg::~CPropsInfoDlg() = default;

bool CPropsInfoDlg::OnInitDialog() {
    type_ = goods_.type;
    power_ = goods_.power;
    price_ = goods_.price;
    target_ = goods_.target;

    auto* kinds = item<framework::code_combo>(IDC_KIND);
    kinds->remove_all();
    nes::for_each_goods_type_name([kinds](std::uint8_t code, const auto& name) { kinds->add_item(q(name), code); });
    auto* sides = item<framework::code_combo>(IDC_TARGET);
    sides->remove_all();
    nes::for_each_side_name([sides](std::uint8_t code, const auto& name) { sides->add_item(q(name), code); });
    enable(IDC_TARGET, goods_.has_target());

    // Moves the kind, power, price and side into the controls.
    dialog::OnInitDialog();

    name_.fill(item<QLineEdit>(IDC_NAME), goods_.name);
    name_preview_.show(goods_.name);
    show_kind_name(goods_.type);
    return true;
}

void CPropsInfoDlg::DoDataExchange(framework::data_exchange& dx) {
    dx.combo_data(IDC_KIND, type_);
    dx.byte(IDC_POWER, power_);
    dx.word(IDC_PRICE, price_);
    // Items below 58 have no target byte; their side list stays disabled.
    if (goods_.has_target()) dx.combo_data(IDC_TARGET, target_);
}

void CPropsInfoDlg::show_kind_name(int kind) {
    // The weapon kinds' in-game names exist on the extended edition only; a
    // plain image has no such table, so its box stays empty. They are read
    // afresh, so an edit made meanwhile shows.
    if (rom_.is_vexal() && kind >= 0 && kind <= last_weapon_kind) {
        const nes::weapon_ext_names_t names(rom_);
        kind_preview_.show(names.get(static_cast<std::uint8_t>(kind)));
    } else {
        kind_preview_.show({});
    }
}

void CPropsInfoDlg::OnEnChangeName() { name_preview_.show_typed(name_.typed()); }

void CPropsInfoDlg::OnCbnSelchangeKind() { show_kind_name(item<framework::code_combo>(IDC_KIND)->code()); }

void CPropsInfoDlg::OnOK() {
    if (!UpdateData(true)) return;  // the range message was shown

    std::optional<nes::game_text_t> name = name_.applied(this);
    // Glyphs drawn for new codes belong in the image whatever happens next:
    // the codes stay given, and the tables are saved with the image.
    if (name_.drew_glyphs()) {
        rom_.require(0, talk_font_.layout.end(), "talk font");
        nes::glyph_font_t::save(rom_, talk_font_, talk_font_.layout);
    }
    if (!name) return;  // the message was shown

    goods_.type = type_;
    goods_.power = power_;
    goods_.price = price_;
    if (goods_.has_target()) goods_.target = target_;
    goods_.name = std::move(*name);
    EndDialog(IDOK);
}
