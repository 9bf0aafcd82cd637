// Every dialog of the editor, opened the way a user opens it, must fit a
// 1280x800 screen with all of its buttons inside it and none of its controls
// squeezed below the size they need, however long the names and texts of the
// image are.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QAbstractScrollArea>
#include <QAbstractSpinBox>
#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QTabBar>
#include <cstdlib>
#include <cxxabi.h>
#include <functional>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <typeinfo>
#include <vector>

#include "framework/dialog.h"
#include "mainwnd/main_commands.h"
#include "mainwnd/zorvan_dlg.h"
#include "scripted_services.h"
#include "support/char_tables.h"
#include "support/goods_records.h"
#include "support/hero_records.h"
#include "support/image_builder.h"
#include "support/map_images.h"
#include "support/plot_side_tables.h"
#include "support/side_tables.h"
#include "support/talk_bank.h"
#include "text/font_editor_dlg.h"
#include "test_input.h"
#include "world/map_editor_model.h"
#include "world/map_graph_dlg.h"
#include "world/map_graph_info_dlg.h"
#include "world/map_graph_meta_dlg.h"
#include "world/map_graph_view.h"

namespace {

using bytes_t = std::vector<std::uint8_t>;

// The screen, less a title bar of 32 pixels for the window's frame.
constexpr QSize screen_room(1280, 800 - 32);

// Every dialog class of the editor. A new dialog belongs here, and the test
// then wants it opened.
const std::set<std::string> every_dialog = {
    "AdviserPlotDlg", "AllModelImgListDlg", "AttachRateDlg", "BoxProductInfoDlg", "BoxProductsDlg",
    "CAboutDlg", "CGCartoonDlg", "CHeroInfoDlg", "CPlotFight", "CPropsInfoDlg", "CTalkDlg", "CZorvanDlg",
    "DropTreasureDlg", "EventDlg", "ExprienceDlg", "ExtendDlg", "FightOtherDlg", "FightRateDlg",
    "FontDefaultDlg", "FontFightDlg", "FontInfoDlg", "FontTalkDlg", "FormationDlg", "GoodsOtherDlg",
    "GoodsRecorverDlg", "GoodsSpecialDlg", "GoodsWeaponDlg", "GraphMetaConstruct", "HeaderImgListDlg",
    "HelpDlg", "HeroGeneralCalcDlg", "HeroGeneralDlg", "HeroModelImgListDlg", "HideProductDlg", "HotelDlg",
    "InitProductDlg", "InitStatusDlg", "InstructionDlg", "JumpDlg", "JumpInfoDlg", "MapGraphDlg",
    "MapGraphInfoDlg", "MapGraphInfoHelpDlg", "MapGraphMetaDlg", "MapGraphPaletteDlg", "MapMusicDlg",
    "NPCDlg", "NPCInfoDlg", "NPCModelDlg", "NPCModelImgListDlg", "OtherDlg", "OtherHeroDlg", "PlotAIDlg",
    "PlotAttachDlg", "PlotCliqueDlg", "PlotDlg", "PlotJumpDlg", "PlotOtherDlg", "PlotRecorverDlg",
    "PlotSpecialDlg", "PracticeDlg", "RestartInfoDlg", "ShopProductsDlg", "SoldierDynamicDlg",
    "SoldierFixedDlg", "SoldierFloatDlg", "SoldierSlotDlg", "TreasureRatioDlg",
};

std::string class_name(const framework::dialog& d) {
    int status = 0;
    char* name = abi::__cxa_demangle(typeid(d).name(), nullptr, nullptr, &status);
    std::string out = status == 0 && name ? name : typeid(d).name();
    std::free(name);
    return out;
}

// A name of page-0 codes, each shown as two hex digits: what damaged bytes decode to.
bytes_t damaged(std::size_t n) { return bytes_t(n, 0x88); }
// A name of n characters of the sample tables.
bytes_t chinese(std::size_t n) {
    bytes_t b{0xB0};
    for (std::size_t i = 0; i < n; ++i) b.push_back(static_cast<std::uint8_t>(0x10 + i % 11));
    return b;
}

// A synthetic image whose names and texts are as long as their records let
// them be: the first generals, items and stratagems have the longest names
// their space holds, in characters or in damaged bytes, and the first texts
// of every dialogue group are 255 bytes long. Map 7 draws, so the map
// editor's element windows open.
zt::image_builder long_names_image(bool vexal) {
    zt::image_builder b = zt::drawable_map_image(0);
    if (vexal) b.bytes().resize(zt::vexal_image_size, 0);

    zt::hero_table_plan heroes;
    for (int g = 0; g < 16; ++g) heroes.names[g] = g % 2 ? damaged(25) : chinese(24);
    zt::plant_hero_table(b, heroes);
    zt::plant_critical_routine(b);

    zt::goods_table_plan goods;
    goods.names = zt::sample_goods_names();
    goods.names[0] = damaged(400);
    goods.names[1] = chinese(150);
    zt::plant_goods_table(b, goods);
    zt::plant_shop_tables(b);
    zt::plant_item_side_tables(b);

    zt::plot_table_plan plots;
    plots.names[0] = damaged(90);
    plots.names[22] = chinese(40);
    plots.names[3] = chinese(30);
    zt::plant_plot_side_tables(b, plots);

    zt::talk_bank_plan talks;
    for (int group = 0; group < 8; ++group)
        for (int index = 0; index < 2; ++index) {
            bytes_t text = chinese(253);
            text.push_back(0xFF);
            talks.texts[static_cast<std::uint16_t>(group << 8 | index)] = text;
        }
    zt::plant_talk_bank(b, talks);
    b.poke(0x796C5, {0xE6, 0xE6});  // the adviser rule's code as the game has it
    return b;
}

// Opens every dialog it is handed, checks it, and opens the dialogs that
// this one opens in turn.
class dialog_walk {
public:
    explicit dialog_walk(zt::scripted_services& ui) {
        ui.allow_messages();
        ui.on_every_dialog([this](framework::dialog& d) {
            visit(d);
            if (!d.ended()) d.EndDialog(framework::IDCANCEL);
        });
    }

    const std::set<std::string>& seen() const { return seen_; }

    // Checks one window at the size it would be shown at on the screen.
    void check(framework::dialog& d) {
        const bool maximized = d.windowState().testFlag(Qt::WindowMaximized);
        const std::string name = class_name(d);
        seen_.insert(name);
        SCOPED_TRACE(name + " \"" + d.windowTitle().toStdString() + "\"");
        if (!d.isWindow()) {
            // A side window embedded in its window: placed by that window.
            expect_inside(d, *d.window(), "the side window");
            for (QAbstractButton* b : d.findChildren<QAbstractButton*>()) expect_inside(*b, *d.window(), "button");
            expect_unsqueezed(d);
            return;
        }
        QSize least = d.minimumSizeHint().expandedTo(d.minimumSize());
        if (QLayout* l = d.layout()) least = least.expandedTo(l->totalMinimumSize());
        EXPECT_LE(least.width(), screen_room.width()) << "minimum width";
        EXPECT_LE(least.height(), screen_room.height()) << "minimum height";
        // A window sized by its own code keeps that size; the others start at their size hint.
        QSize shown = maximized || d.testAttribute(Qt::WA_Resized) || !d.sizeHint().isValid() ? d.size() : d.sizeHint();
        shown = shown.boundedTo(screen_room).expandedTo(least).boundedTo(d.maximumSize());
        d.resize(shown);
        if (QLayout* l = d.layout()) l->setGeometry(QRect(QPoint(), shown));
        QCoreApplication::processEvents();
        for (QAbstractButton* b : d.findChildren<QAbstractButton*>()) expect_inside(*b, d, "button");
        expect_unsqueezed(d);
    }

    // A dialog run modally: checked, then what it opens.
    void visit(framework::dialog& d) {
        check(d);
        auto it = openers().find(class_name(d));
        if (it != openers().end()) it->second(d);
    }

private:
    static std::string describe(const QWidget& w) {
        QString text = w.objectName();
        if (auto* b = qobject_cast<const QAbstractButton*>(&w)) text += QLatin1Char(' ') + b->text();
        const QRect r = w.geometry();
        return text.toStdString() + QString::asprintf(" (%dx%d)", r.width(), r.height()).toStdString();
    }

    // `w`, when shown, lies whole inside `window` and inside each of its
    // parents, unless it sits in a scrolling area, which scrolls to it.
    static void expect_inside(QWidget& w, QWidget& window, const char* what) {
        if (!w.isVisibleTo(&window)) return;
        const QRect r(w.mapTo(&window, QPoint()), w.size());
        EXPECT_FALSE(r.isEmpty()) << what << " " << describe(w) << " has no room";
        for (QWidget* p = w.parentWidget(); p && p != &window; p = p->parentWidget()) {
            if (qobject_cast<QAbstractScrollArea*>(p->parentWidget())) return;
            const QRect pr(p->mapTo(&window, QPoint()), p->size());
            if (!pr.contains(r)) {
                ADD_FAILURE() << what << " " << describe(w) << " at " << r.x() << "," << r.y() << " is cut by "
                              << describe(*p);
                return;
            }
        }
        EXPECT_TRUE(QRect(QPoint(), window.size()).contains(r))
            << what << " " << describe(w) << " at " << r.x() << "," << r.y() << " lies outside "
            << window.width() << "x" << window.height();
    }

    // The control's id in the dialog that holds it, a side window's own.
    static int id_of(const QWidget& w) {
        for (const QWidget* p = w.parentWidget(); p; p = p->parentWidget())
            if (auto* d = qobject_cast<const framework::dialog*>(p)) return d->id_of(&w);
        return 0;
    }

    // The controls a user reads or types into: buttons and boxes. A line
    // edit that is part of a combo box or a spin box counts with its box.
    static bool is_control(const QWidget& w) {
        if (qobject_cast<const QLineEdit*>(&w))
            return !qobject_cast<const QComboBox*>(w.parentWidget()) &&
                   !qobject_cast<const QAbstractSpinBox*>(w.parentWidget());
        return qobject_cast<const QPushButton*>(&w) || qobject_cast<const QCheckBox*>(&w) ||
               qobject_cast<const QRadioButton*>(&w) || qobject_cast<const QComboBox*>(&w) ||
               qobject_cast<const QAbstractSpinBox*>(&w);
    }

    // No control of the window, as laid out, is drawn smaller than its
    // minimum size hint: below it a caption or a value no longer reads.
    static void expect_unsqueezed(framework::dialog& d) {
        for (QWidget* w : d.findChildren<QWidget*>()) {
            if (!is_control(*w) || !w->isVisibleTo(&d)) continue;
            const QSize least = w->minimumSizeHint();
            if (!least.isValid()) continue;
            EXPECT_TRUE(w->width() >= least.width() && w->height() >= least.height())
                << w->metaObject()->className() << " " << id_of(*w) << " " << describe(*w)
                << " is squeezed below its least size " << least.width() << "x" << least.height();
        }
    }

    using opener_t = std::function<void(framework::dialog&)>;
    const std::map<std::string, opener_t>& openers();

    std::set<std::string> seen_;
    std::map<std::string, opener_t> openers_;
};

const std::map<std::string, dialog_walk::opener_t>& dialog_walk::openers() {
    if (!openers_.empty()) return openers_;
    auto& o = openers_;
    o["MapGraphDlg"] = [this](framework::dialog& d) {
        auto& map = static_cast<MapGraphDlg&>(d);
        map_editor_model_t& m = map.model();
        if (!m.pick_mode) {
            // Maximized on the screen: the side windows are placed when the first map loads.
            map.setWindowState(Qt::WindowNoState);
            map.resize(screen_room);
            QCoreApplication::processEvents();
            EXPECT_EQ(map.size(), screen_room);
        }
        m.info->navigate(zt::map7);
        QCoreApplication::processEvents();
        for (framework::dialog* side : map.findChildren<framework::dialog*>()) {
            check(*side);
            if (!side->isVisibleTo(&map)) continue;
            // The side windows leave the map's scroll bars free.
            const QRect r(side->mapTo(&map, QPoint()), side->size());
            for (QScrollBar* bar : {map.view()->horizontal(), map.view()->vertical()})
                EXPECT_FALSE(r.intersects(QRect(bar->mapTo(&map, QPoint()), bar->size())))
                    << side->windowTitle().toStdString() << " covers a scroll bar";
        }
        m.info->click(MapGraphInfoDlg::IDC_HELP);
        if (m.meta_a) m.meta_a->run_command(MapGraphMetaDlg::ID_COMPOSE);
    };
    o["BoxProductsDlg"] = [](framework::dialog& d) { d.click(1054); };
    o["HideProductDlg"] = [](framework::dialog& d) { d.click(1058); };
    o["BoxProductInfoDlg"] = [](framework::dialog& d) { d.click(1053); };
    o["InitStatusDlg"] = [](framework::dialog& d) { d.click(1053); };
    for (const char* font : {"FontTalkDlg", "FontFightDlg"})
        o[font] = [](framework::dialog& d) { zt::double_click_at(d.item(FontEditorDlg::IDC_GRID), QPoint(4, 4)); };
    o["EventDlg"] = [](framework::dialog& d) { d.click(1053); };
    o["NPCDlg"] = [](framework::dialog& d) { d.click(1054); };
    o["NPCInfoDlg"] = [](framework::dialog& d) {
        d.click(1053);
        d.click(1069);
    };
    o["JumpDlg"] = [](framework::dialog& d) { d.click(1054); };
    o["JumpInfoDlg"] = [](framework::dialog& d) { d.click(1053); };
    o["CPlotFight"] = [](framework::dialog& d) {
        d.click(1053);
        d.click(1069);
    };
    return o;
}

struct DialogsFitTheScreen : ::testing::Test {
    zt::temp_dir dir;

    std::unique_ptr<CZorvanDlg> open(zt::scripted_services& ui, bool vexal) {
        zt::write_char_tables(dir / "config");
        long_names_image(vexal).write(dir / "game.nes");
        auto w = std::make_unique<CZorvanDlg>(nullptr, dir / "config");
        w->init_for_test();
        if (vexal) ui.answer_yes_no(framework::IDYES, QStringLiteral("是否为Vexal系列"));
        EXPECT_TRUE(w->open_image(QString::fromStdString((dir / "game.nes").string())));
        return w;
    }
};

TEST_F(DialogsFitTheScreen, EveryDialogOnBothEditions) {
    std::set<std::string> seen;
    for (bool vexal : {false, true}) {
        SCOPED_TRACE(vexal ? "Vexal edition" : "plain image");
        zt::scripted_services ui;
        zt::scoped_cwd cwd(dir.path());
        dialog_walk walk(ui);
        auto w = open(ui, vexal);
        ASSERT_TRUE(w->document().has_image());
        // The main window shows each of its tabs with the lists filled.
        for (int tab = 0; tab < 5; ++tab) w->item<QTabBar>(CZorvanDlg::IDC_TAB)->setCurrentIndex(tab);
        walk.check(*w);

        for (const main_command_t& c : main_commands())
            if (c.open) w->run_command(c.id);
        // The list openers: a long-named general and item, a dialogue, a
        // story battle, a stratagem and a formation.
        w->OnNMDblclkGeneralList(0);
        w->OnNMDblclkGeneralList(1);
        w->OnNMDblclkGoodsList(0);
        w->OnNMDblclkTalkList(0);
        w->OnNMDblclkPlotFightList(0);
        w->OnNMDblclkPlotList(0);
        w->OnNMDblclkPlotList(23);
        seen.insert(walk.seen().begin(), walk.seen().end());
    }
    for (const std::string& name : every_dialog) EXPECT_TRUE(seen.count(name)) << name << " was never opened";
    for (const std::string& name : seen) EXPECT_TRUE(every_dialog.count(name)) << name << " is missing from the list";
}

} // namespace
