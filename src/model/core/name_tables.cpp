/*
 * Holds the fixed code-to-name tables the editors show, and their lookups. Each getter finds a
 * code in its map and returns an empty view for an absent code, so callers cannot tell a missing
 * code from an entry whose name is empty. The name views point at string literals, so they stay
 * valid for the whole program. format_skills joins the skill characters for the set flags.
 */
#include "core/name_tables.h"

namespace nes {

namespace {

// Shared by every getter. It never inserts into the table, so the maps stay const and an unknown
// code costs only a tree search.
template <class Key>
std::string_view lookup(const std::map<Key, std::string_view>& table, Key code) {
    const auto it = table.find(code);
    return it == table.end() ? std::string_view{} : it->second;
}

} // namespace

// Codes 0x00 to 0x15 have no gaps, so any code from 0x16 up gets an empty name.
const std::map<std::uint8_t, std::string_view> terrain_graphic_names = {
    {0x00, "平地(绿)"},
    {0x01, "山(茶色)"},
    {0x02, "森(绿)"},
    {0x03, "水(青)"},
    {0x04, "荒地(橙)"},
    {0x05, "炎(赤)"},
    {0x06, "攻城战(青)"},
    {0x07, "关卡战(青)"},
    {0x08, "攻城战(橙)"},
    {0x09, "关卡战(橙)"},
    {0x0A, "地下道(茶)"},
    {0x0B, "砦(茶)"},
    {0x0C, "景帝墓(灰)"},
    {0x0D, "八阵(橙)"},
    {0x0E, "洞窟(茶)"},
    {0x0F, "洞窟(紫)"},
    {0x10, "洞窟(绿)"},
    {0x11, "洞窟(黄)"},
    {0x12, "洞窟(橙)"},
    {0x13, "洞窟(粉)"},
    {0x14, "山(灰)"},
    {0x15, "山(茶)"},
};

// The codes are sparse: 0x05 to 0x0D have no entry, and 0x0E follows 0x04.
const std::map<std::uint8_t, std::string_view> plot_type_names = {
    {0x00, "火计"},
    {0x01, "水计"},
    {0x02, "石计"},
    {0x03, "恢复"},
    {0x04, "阵型"},
    {0x0E, "计谋"},
};

// Weapon kinds sit at 0x00 to 0x07 and armour kinds from 0x80 up, with 0x88 set apart. Codes such
// as 0x83 give an empty name.
const std::map<std::uint8_t, std::string_view> goods_type_names = {
    {0x00, "其它"},
    {0x01, "剑"},
    {0x02, "斧"},
    {0x03, "枪"},
    {0x04, "弓"},
    {0x05, "刀"},
    {0x06, "扩展1"},
    {0x07, "扩展2"},
    {0x80, "甲"},
    {0x81, "盔"},
    {0x82, "盾"},
    {0x88, "附加属性"},
};

// Each even code and the odd code after it share a name, so the lowest bit never changes the name
// shown. For example, 0x04 and 0x05 both name the same terrain.
const std::map<std::uint8_t, std::string_view> terrain_type_names = {
    {0x00, "无"},
    {0x01, "无"},
    {0x02, "平地"},
    {0x03, "平地"},
    {0x04, "山地"},
    {0x05, "山地"},
    {0x06, "森林"},
    {0x07, "森林"},
    {0x08, "水"},
    {0x09, "水"},
    {0x0A, "黄土地"},
    {0x0B, "黄土地"},
    {0x0C, "火海"},
    {0x0D, "火海"},
    {0x0E, "城门"},
    {0x0F, "城门"},
};

const std::map<std::uint8_t, std::string_view> weapon_type_names = {
    {0x00, "无"},
    {0x01, "剑"},
    {0x02, "斧"},
    {0x03, "枪"},
    {0x04, "弓"},
    {0x05, "刀"},
    {0x06, "鞭"},
    {0x07, "扇"},
};

// This is the only table keyed by int. Code 0 maps to an empty name, so find_shop_type_name(0) and
// an absent code both give "".
const std::map<int, std::string_view> shop_type_names = {
    {0x00, ""},
    {0x01, "宿屋"},
    {0x02, "编所"},
    {0x03, "役所"},
    {0x04, "训练所"},
    {0x05, "武器店"},
    {0x06, "道具店"},
};

// Only four codes have names, and 0x80 marks the "全体" forms of 0x00 and 0x05.
const std::map<std::uint8_t, std::string_view> target_names = {
    {0x00, "本方单人"},
    {0x05, "敌方单人"},
    {0x80, "本方全体"},
    {0x85, "敌方全体"},
};

const std::map<std::uint8_t, std::string_view> side_names = {
    {0x00, "无"},
    {0x01, "本方"},
    {0x80, "对方"},
};

// Music runs from 0x00 to 0x19, and sound_effect_names continues at 0x1A, so the two tables
// together cover 0x00 to 0x3D without overlap.
const std::map<std::uint8_t, std::string_view> music_names = {
    {0x00, "武将介绍"},
    {0x01, "前半部"},
    {0x02, "后半部"},
    {0x03, "野战（杂鱼）"},
    {0x04, "野战（武将）"},
    {0x05, "剧情战"},
    {0x06, "最终决战"},
    {0x07, "城市"},
    {0x08, "村庄1"},
    {0x09, "村庄2"},
    {0x0A, "商店"},
    {0x0B, "宮殿"},
    {0x0C, "宿屋"},
    {0x0D, "未使用"},
    {0x0E, "游行序曲"},
    {0x0F, "结尾"},
    {0x10, "景帝墓"},
    {0x11, "森林"},
    {0x12, "船"},
    {0x13, "山洞"},
    {0x14, "栈道"},
    {0x15, "全灭"},
    {0x16, "战斗胜利"},
    {0x17, "升级"},
    {0x18, "庆祝"},
    {0x19, "邪馬台国"},
};

// Every name here starts with "效果音 " before its own words, and the codes follow on directly from
// music_names.
const std::map<std::uint8_t, std::string_view> sound_effect_names = {
    {0x1A, "效果音 光标移动"},
    {0x1B, "效果音 走路碰壁"},
    {0x1C, "效果音 打开宝箱"},
    {0x1D, "效果音 获得宝物"},
    {0x1E, "效果音 和敌人遭遇"},
    {0x1F, "效果音 通常攻击"},
    {0x20, "效果音 敌出招"},
    {0x21, "效果音 会心"},
    {0x22, "效果音 敌奋战出招"},
    {0x23, "效果音 1代最终战"},
    {0x24, "效果音 弓"},
    {0x25, "效果音 弓命中"},
    {0x26, "效果音 弓奋战命中"},
    {0x27, "效果音 一般攻击命中"},
    {0x28, "效果音 1代文字"},
    {0x29, "效果音 文字"},
    {0x2A, "效果音 缩地计"},
    {0x2B, "效果音 地图切换"},
    {0x2C, "效果音 按确定"},
    {0x2D, "效果音 出错"},
    {0x2E, "效果音 滴铃一声（未知）"},
    {0x2F, "效果音 太鼓鸣金"},
    {0x30, "效果音 火计"},
    {0x31, "效果音 水计"},
    {0x32, "效果音 石计"},
    {0x33, "效果音 恢复"},
    {0x34, "效果音 策略使用"},
    {0x35, "效果音 走入沼泽、火中"},
    {0x36, "效果音 保存进度"},
    {0x37, "效果音 招魂计"},
    {0x38, "效果音 景帝墓"},
    {0x39, "效果音 打开堤坝"},
    {0x3A, "效果音 我方被击倒"},
    {0x3B, "效果音 落雷"},
    {0x3C, "效果音 开篇剑"},
    {0x3D, "效果音 攻击失败"},
};

// Each of these codes is labelled with its own two hex digits.
const std::map<std::uint8_t, std::string_view> special_sound_names = {
    {0xA8, "A8"},
    {0xA9, "A9"},
    {0xAA, "AA"},
    {0xAB, "AB"},
};

// Codes 0x04 and 0x05 share a name, so a name does not tell those two codes apart.
const std::map<std::uint8_t, std::string_view> plot_animation_names = {
    {0x00, "神秘火"},
    {0x01, "炼火"},
    {0x02, "火神"},
    {0x03, "落木"},
    {0x04, "恢复系"},
    {0x05, "恢复系"},
    {0x06, "击石"},
    {0x07, "招魂"},
    {0x08, "水计"},
    {0x09, "水龙"},
    {0x0A, "烟"},
    {0x0B, "会心"},
    {0x0C, "炎柱1"},
    {0x0D, "炎柱2"},
    {0x0E, "炎柱3"},
    {0x0F, "炎柱4"},
};

// The codes are sparse. Any state byte not listed here, such as 0x02, gets no name.
const std::map<std::uint8_t, std::string_view> hero_state_names = {
    {0x00, "死亡"},
    {0x01, "将显示"},
    {0x80, "出现，可剧情战斗，野战不出现"},
    {0x90, "出现，可捕获/斩杀"},
    {0x98, "不出现，可剧情战、野战"},
    {0xC0, "队列里"},
    {0xE0, "在编所"},
};

const std::map<std::uint8_t, std::string_view> plot_category_names = {
    {0x00, "火计策略"},
    {0x01, "水计策略"},
    {0x02, "石计策略"},
    {0x03, "恢复策略"},
    {0x04, "阵型策略"},
    {0x05, "補助策略"},
};

// The keys step by 5 (0x00, 0x05, 0x0A, 0x0F), and each label is its key's own hex.
const std::map<std::uint8_t, std::string_view> sprite_palette_labels = {
    {0x00, "00"},
    {0x05, "05"},
    {0x0A, "0A"},
    {0x0F, "0F"},
};

// It has one entry for every code from 0x00 to 0x9F, 160 in all, the same count place_rows treats
// as map ids. Several codes repeat a name, for example 0x00 and 0x01.
const std::map<std::uint8_t, std::string_view> map_names = {
    {0x00, "大地图"},
    {0x01, "大地图"},
    {0x02, "徐州城"},
    {0x03, "地图洞窟"},
    {0x04, "徐州洞窟"},
    {0x05, "博望坡"},
    {0x06, "周仓山寨"},
    {0x07, "宿、役、编、道具"},
    {0x08, "武器、训练"},
    {0x09, "关定村"},
    {0x0A, "郑玄村、冀州村"},
    {0x0B, "胡班村、湖边村"},
    {0x0C, "赤壁"},
    {0x0D, "徐州、青州宫殿"},
    {0x0E, "幕宫"},
    {0x0F, "陈家荘、孔明村"},
    {0x10, "冀州城"},
    {0x11, "荊州城地下道1"},
    {0x12, "荊州城地下道2"},
    {0x13, "关定房间、孔明家"},
    {0x14, "馬良家、吉平家"},
    {0x15, "马良村、南镇关"},
    {0x16, "冀州宫殿"},
    {0x17, "宛城"},
    {0x18, "青州城"},
    {0x19, "宛城关羽房间"},
    {0x1A, "镇国寺"},
    {0x1B, "荥阳关"},
    {0x1C, "荊州城"},
    {0x1D, "新野城（初期）"},
    {0x1E, "郑玄、胡班、姜维房间"},
    {0x1F, "荥阳宅邸、庞统房间"},
    {0x20, "无人房"},
    {0x21, "荊州城宮殿"},
    {0x22, "新野初帐篷、物資房间"},
    {0x23, "荊州东村1"},
    {0x24, "荊州东村2"},
    {0x25, "荊州东村3"},
    {0x26, "柴桑东村"},
    {0x27, "柴桑南湖"},
    {0x28, "邪馬台国"},
    {0x29, "邪馬台国民房"},
    {0x2A, "硝石洞窟"},
    {0x2B, "民房"},
    {0x2C, "廖化山寨、兵糧山寨"},
    {0x2D, "蒋家村庄"},
    {0x2E, "阳平关"},
    {0x2F, "桂阳、长沙、李恢村庄"},
    {0x30, "巴关、绵竹关（烧前）"},
    {0x31, "巴关（外）"},
    {0x32, "巴关（燃烧中）"},
    {0x33, "司馬徽、黄忠房间"},
    {0x34, "襄阳宮殿1"},
    {0x35, "襄阳宮殿2"},
    {0x36, "倭栈道"},
    {0x37, "柴桑城"},
    {0x38, "江夏城"},
    {0x39, "襄阳城"},
    {0x3A, "柴桑宮殿"},
    {0x3B, "新野城（未完成）"},
    {0x3C, "新野城（完成后）"},
    {0x3D, "廖化森林、巩志海边"},
    {0x3E, "养由弓洞窟"},
    {0x3F, "新野宮殿（未完成）"},
    {0x40, "火药壶洞窟"},
    {0x41, "夷陵城"},
    {0x42, "南城"},
    {0x43, "零陵城"},
    {0x44, "樊城"},
    {0x45, "长沙城"},
    {0x46, "桂阳城"},
    {0x47, "武陵城"},
    {0x48, "巴城"},
    {0x49, "越雋城"},
    {0x4A, "雒城"},
    {0x4B, "涪水城"},
    {0x4C, "汉中城"},
    {0x4D, "建宁城"},
    {0x4E, "成都城"},
    {0x4F, "荥阳关、巴关（烧后）"},
    {0x50, "江夏宮殿"},
    {0x51, "樊城东洞窟"},
    {0x52, "孟达洞窟"},
    {0x53, "蒋家村洞窟"},
    {0x54, "景帝墓1"},
    {0x55, "景帝墓2"},
    {0x56, "景帝墓3"},
    {0x57, "河坝"},
    {0x58, "迷宫"},
    {0x59, "迷宫"},
    {0x5A, "迷宫"},
    {0x5B, "夷陵、南、樊、零陵、武陵、长沙宮殿"},
    {0x5C, "建宁、越雋宮殿"},
    {0x5D, "兵粮洞窟"},
    {0x5E, "森林"},
    {0x5F, "森林"},
    {0x60, "未使用"},
    {0x61, "六甲天书洞窟"},
    {0x62, "未使用（山）"},
    {0x63, "未使用（湖）"},
    {0x64, "未使用"},
    {0x65, "斜谷"},
    {0x66, "铁门峡"},
    {0x67, "石兵八阵"},
    {0x68, "蜀栈道"},
    {0x69, "森林"},
    {0x6A, "茶商房"},
    {0x6B, "蒋家屋"},
    {0x6C, "鲁城军需房1"},
    {0x6D, "鲁城军需房2"},
    {0x6E, "赤松子村"},
    {0x6F, "黄石公村"},
    {0x70, "不可用"},
    {0x71, "不可用"},
    {0x72, "不可用"},
    {0x73, "不可用"},
    {0x74, "不可用"},
    {0x75, "不可用"},
    {0x76, "不可用"},
    {0x77, "不可用"},
    {0x78, "不可用"},
    {0x79, "不可用"},
    {0x7A, "不可用"},
    {0x7B, "不可用"},
    {0x7C, "不可用"},
    {0x7D, "不可用"},
    {0x7E, "不可用"},
    {0x7F, "不可用"},
    {0x80, "长安"},
    {0x81, "未使用（大营）"},
    {0x82, "街亭"},
    {0x83, "高老庄"},
    {0x84, "祁山关"},
    {0x85, "五丈原"},
    {0x86, "成都宮殿"},
    {0x87, "不可用"},
    {0x88, "不可用"},
    {0x89, "不可用"},
    {0x8A, "不可用"},
    {0x8B, "不可用"},
    {0x8C, "洛阳"},
    {0x8D, "安定城"},
    {0x8E, "天水城"},
    {0x8F, "陈仓城"},
    {0x90, "鲁城"},
    {0x91, "南安城"},
    {0x92, "新野宮殿（完成后）"},
    {0x93, "涪水宮殿"},
    {0x94, "汉中宮殿"},
    {0x95, "巴城宮殿"},
    {0x96, "南安、陈仓、长安宮殿"},
    {0x97, "安定宮殿"},
    {0x98, "天水宮殿"},
    {0x99, "鲁城宮殿"},
    {0x9A, "洛阳宮殿"},
    {0x9B, "武陵村"},
    {0x9C, "葭萌关"},
    {0x9D, "渭水关"},
    {0x9E, "桂阳宮殿"},
    {0x9F, "李恢、王平房间"},
};
// There are thirteen characters in flag order, so flag i shows skill_characters[i].
const std::array<std::string_view, skill_count> skill_characters = {
    "速", "勇", "智", "避", "策", "耐", "谋", "医", "临", "识", "觉", "奋", "命"};

std::string_view get_terrain_graphic_name(std::uint8_t code) { return lookup(terrain_graphic_names, code); }
std::string_view get_plot_type_name(std::uint8_t code) { return lookup(plot_type_names, code); }
std::string_view get_goods_type_name(std::uint8_t code) { return lookup(goods_type_names, code); }
std::string_view get_target_name(std::uint8_t code) { return lookup(target_names, code); }
std::string_view get_side_name(std::uint8_t code) { return lookup(side_names, code); }
std::string_view get_plot_category_name(std::uint8_t code) { return lookup(plot_category_names, code); }
std::string_view find_map_name(std::uint8_t code) { return lookup(map_names, code); }
// Unlike the other getters this one takes an int, to match the key type of shop_type_names.
std::string_view find_shop_type_name(int code) { return lookup(shop_type_names, code); }

// Each set flag adds its character and a space, so the text ends with a space. For example, flags
// {true, false, true} give "速 智 ", and no set flags give "". Flags past skill_count or past the
// thirteen characters are ignored.
std::string format_skills(std::span<const bool> flags) {
    std::string text;
    for (std::size_t i = 0; i < flags.size() && i < skill_count; ++i) {
        if (!flags[i]) continue;
        text += skill_characters[i];
        text += ' ';
    }
    return text;
}

// The array overload reads the flags as a contiguous span of bool and formats them the same way.
std::string format_skills(const skill_flags_t& flags) { return format_skills(std::span<const bool>(flags)); }

} // namespace nes
