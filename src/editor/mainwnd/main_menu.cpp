/*
 * Describes the main window's menu bar as a static tree of entries: leaves carry a command id, and
 * submenus carry id 0 and their children. Apart from the four file commands, every id here also
 * has an entry in main_commands, which decides what choosing it does.
 */
#include "mainwnd/main_menu.h"

namespace {

// Labels are UTF-8 literals turned into QString; a leaf has no children.
framework::menu_entry cmd(const char* text, int id) { return {QString::fromUtf8(text), id, {}}; }
// The children are moved into the entry rather than copied once more.
framework::menu_entry sub(const char* text, std::vector<framework::menu_entry> children) {
    return {QString::fromUtf8(text), 0, std::move(children)};
}

} // namespace

const std::vector<framework::menu_entry>& main_menu() {
    // Built on the first call and kept for the program; submenus nest up to two levels below the
    // bar, as in 其他 ▸ 初始 ▸ 状态.
    static const std::vector<framework::menu_entry> table = {
        sub("文件", {cmd("打开", ID_FILE_OPEN), cmd("保存", ID_FILE_SAVE), cmd("另存为", ID_FILE_SAVE_AS),
                     cmd("退出", ID_FILE_EXIT)}),
        sub("地图", {cmd("设定", 32781), sub("跳转", {cmd("跳转1", 32808), cmd("跳转2", 32809)})}),
        sub("字库", {cmd("战斗字库", 32829), cmd("对话字库", 32830), cmd("默认字体", 32835)}),
        sub("NPC", {cmd("设定", 32788), cmd("模型", 32873)}),
        sub("事件", {cmd("对话", 32821), cmd("NPC", 32822), cmd("移动", 32823)}),
        sub("曲子", {cmd("设定", 32826)}),
        sub("道具", {cmd("恢复", 32890), cmd("附加", 32891), cmd("特殊", 32892), cmd("其他", 32893)}),
        sub("策略", {cmd("恢复系", 32884), cmd("攻击系", 32885), cmd("特殊系", 32886), cmd("计策AI", 32887),
                     cmd("军师计策", 32868), cmd("敌方计策", 32871), cmd("其他", 32888)}),
        sub("战斗", {cmd("升级兵力", 32869), cmd("固定兵力", 32876), cmd("浮动兵力", 32880),
                     cmd("升级经验", 32872), cmd("攻击倍率", 32783), cmd("经验金钱倍率", 32882),
                     cmd("兵力槽", 32877), cmd("杂鱼属性", 32881), cmd("其他属性", 32883)}),
        sub("商店", {cmd("武器", 32866), cmd("道具", 32867), cmd("训练", 32785), cmd("宿屋", 32790)}),
        sub("宝物", {cmd("隐藏宝物", 32824), cmd("宝箱宝物", 32825), cmd("掉宝率", 32787), cmd("掉宝流派", 32870)}),
        sub("其他", {sub("初始", {cmd("状态", 32818), cmd("复活", 32819), cmd("物品", 32817)}),
                     sub("合成", {cmd("武将", 32815), cmd("演算", 32816)}),
                     sub("扩展", {cmd("武器", 32854), cmd("地形", 32855)}), cmd("剧情切换", 32865),
                     cmd("CG动画", 32878), cmd("杂项", 32894)}),
        sub("统计", {sub("武将", {cmd("三维一览", 32784), cmd("头像一览", 32827), cmd("模型一览", 32828)}),
                     sub("NPC", {cmd("模型一览", 32848)}), cmd("全模型", 32849)}),
        sub("帮助", {cmd("说明", 32777), cmd("关于", 32778)}),
    };
    return table;
}
