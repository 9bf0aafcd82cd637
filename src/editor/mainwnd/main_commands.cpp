/*
 * Holds the table of menu commands that the main window looks up by id, and the small runners
 * several entries share. Each entry pairs an id with whether an image must be open, the refusal
 * text for a plain image and the opener. Entries written as only an id keep the defaults: they
 * need an image but have no opener, so they do nothing. find_main_command searches the one table
 * main_commands builds.
 */
#include "mainwnd/main_commands.h"

#include <algorithm>

#include "mainwnd/about_dlg.h"
#include "mainwnd/font_openers.h"
#include "mainwnd/cg_openers.h"
#include "mainwnd/event_openers.h"
#include "mainwnd/battle_openers.h"
#include "mainwnd/goods_side_openers.h"
#include "mainwnd/help_dlg.h"
#include "mainwnd/hero_side_openers.h"
#include "mainwnd/jump_openers.h"
#include "mainwnd/map_openers.h"
#include "mainwnd/model_openers.h"
#include "mainwnd/npc_openers.h"
#include "mainwnd/stratagem_openers.h"
#include "mainwnd/treasure_openers.h"
#include "mainwnd/troop_openers.h"
#include "mainwnd/shop_openers.h"
#include "mainwnd/start_openers.h"
#include "mainwnd/zorvan_dlg.h"
#include "text/extend_dlg.h"
#include "text/font_default_dlg.h"

namespace {

// These are the texts a command shows instead of opening, on an image outside the Vexal series;
// several entries share each one.
constexpr const char* not_vexal_config = "非Vexal系ROM不能配置";
constexpr const char* cannot_extend = "该版本不能扩展";
constexpr const char* not_vexal_set = "非Vexal系列不能设置";

// Runs a dialog that needs nothing but its owner.
template <class Dlg>
void run_plain(CZorvanDlg& window) {
    // Only the owner window is passed, and the only entries that use this are the ones marked
    // needs_image false.
    Dlg dlg(&window);
    dlg.DoModal();
}

// The extension names: mode 1 the weapon names, mode 0 the terrain names.
template <int mode>
void run_extend(CZorvanDlg& window) {
    // Both modes edit names through the text codec and the talk font, which the document builds
    // with the image.
    document_t& doc = window.document();
    ExtendDlg dlg(mode, *doc.rom, *doc.text_codec, *doc.talk_font, &window);
    dlg.DoModal();
}

} // namespace

const std::vector<main_command_t>& main_commands() {
    // Built on the first call and kept for the program, grouped as the menus are. Its ids must
    // match main_menu's command ids for a click to find its entry.
    static const std::vector<main_command_t> table = {
        // 地图
        {32781, true, nullptr, open_map_editor},
        {32808, true, nullptr, open_jumps_1},
        {32809, true, nullptr, open_jumps_2},
        // 字库
        {32829, true, nullptr, open_fight_font_editor},
        {32830, true, nullptr, open_talk_font_editor},
        {32835, false, nullptr, run_plain<FontDefaultDlg>},
        // NPC
        {32788, true, nullptr, open_npc_editor},
        {32873, true, nullptr, open_npc_model},
        // 事件: NPC and 移动 have no handler at all
        {32821, true, nullptr, open_events},
        {32822},
        {32823},
        // 曲子
        {32826, true, nullptr, open_map_music},
        // 道具
        {32890, true, nullptr, open_goods_recorver},
        {32891, true, not_vexal_config, open_goods_weapon},
        {32892, true, nullptr, open_goods_special},
        {32893, true, nullptr, open_goods_other},
        // 策略
        {32884, true, nullptr, open_recovery_plots},
        {32885, true, nullptr, open_attack_plots},
        {32886, true, nullptr, open_special_plots},
        {32887, true, nullptr, open_plot_ai},
        {32868, true, nullptr, open_adviser_plots},
        {32871, true, nullptr, open_plot_cliques},
        {32888, true, nullptr, open_other_plots},
        // 战斗
        {32869, true, nullptr, open_soldier_dynamic},
        {32876, true, nullptr, open_soldier_fixed},
        {32880, true, nullptr, open_soldier_float},
        {32872, true, nullptr, open_exprience},
        {32783, true, nullptr, open_attach_rate},
        {32882, true, nullptr, open_fight_rate},
        {32877, true, nullptr, open_soldier_slot},
        {32881, true, not_vexal_set, open_other_hero},
        {32883, true, nullptr, open_fight_other},
        // 商店
        {32866, true, nullptr, open_weapon_shops},
        {32867, true, nullptr, open_item_shops},
        {32785, true, nullptr, open_practice},
        {32790, true, nullptr, open_hotel},
        // 宝物
        {32824, true, nullptr, open_hide_product},
        {32825, true, nullptr, open_box_products},
        {32787, true, nullptr, open_treasure_ratio},
        {32870, true, nullptr, open_drop_treasure},
        // 其他
        {32818, true, nullptr, open_init_status},
        {32819, true, nullptr, open_restart_info},
        {32817, true, nullptr, open_init_product},
        {32815, true, not_vexal_config, open_hero_general},
        {32816, true, not_vexal_config, open_hero_general_calc},
        {32854, true, cannot_extend, run_extend<1>},
        {32855, true, cannot_extend, run_extend<0>},
        {32865, true, nullptr, open_plot_jump},
        {32878, true, nullptr, open_cg_cartoon},
        {32894, true, nullptr, open_other},
        // 统计: 三维一览 has no handler
        {32784},
        {32827, true, nullptr, open_header_img_list},
        {32828, true, nullptr, open_hero_model_img_list},
        {32848, true, nullptr, open_npc_model_img_list},
        {32849, true, nullptr, open_all_model_img_list},
        // 帮助
        {32777, false, nullptr, run_plain<HelpDlg>},
        {32778, false, nullptr, run_plain<CAboutDlg>},
    };
    // Returns a reference to the static table, which stays valid for the whole run, so pointers
    // into it stay good.
    return table;
}

// A linear scan in table order, so the first entry with the id wins; an id not in the table gives
// nullptr.
const main_command_t* find_main_command(int id) {
    const auto& table = main_commands();
    auto it = std::find_if(table.begin(), table.end(), [id](const main_command_t& c) { return c.id == id; });
    return it == table.end() ? nullptr : &*it;
}
