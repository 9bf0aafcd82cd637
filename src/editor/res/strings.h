#pragma once

// Texts of our own that the program's original wording does not cover. Every
// new message goes here, in the style of the others.
namespace res {

// An image too short for the tables the program reads when it opens one.
inline constexpr const char* image_too_short = "文件太小，不是有效的ROM，不能打开";

// Exporting a picture always appends its type's extension, so the chooser's own
// overwrite check never sees the name that is written; this asks about that one.
inline constexpr const char* file_exists_overwrite = "文件已存在，是否覆盖?";

// Entries of the picture import chooser around the per-format ones.
inline constexpr const char* all_picture_files = "所有图像文件";
inline constexpr const char* all_files = "所有文件";

// The range check of a field that holds a fraction ("%1" and "%2" are the
// bounds); whole-number fields use the framework's own wording.
inline constexpr const char* real_out_of_range = "请输入一个介于 %1 和 %2 之间的数。";

// An import into a CG picture that needs more tiles than the picture's codes
// can take, or a longer update list than its place in the image holds.
inline constexpr const char* cg_import_too_large = "导入图像过大，不能写入";
// An import whose shorter CG update list would leave 1, 2 or 5 bytes before
// the list's end offset: the list is read to that offset, and records that
// hold no code take 3 or 4 bytes, so those bytes would be read as records.
inline constexpr const char* cg_import_room_unfillable = "导入后CG列表剩余的空间无法用空记录填满，不能写入";
// The adviser option is two bytes of game code; when they hold neither the
// game's own instruction nor the patch, some other code lives there.
inline constexpr const char* adviser_code_unknown = "此处代码无法识别，不能设置";
// The item records, packed behind their pointers, would run into the table
// that follows them with the new name; or they lie outside their region
// whatever the item is called (item 0's record in front of it, or records
// that already overran it), and no apply can save them.
inline constexpr const char* goods_names_do_not_fit = "道具名称空间不足，不能保存";
inline constexpr const char* goods_records_do_not_fit = "道具数据超出可用空间，不能保存";
// The map editor is about to show another map while the shown one holds
// edits that were not applied.
inline constexpr const char* map_changed_apply = "地图已修改，是否应用?";

// A map whose kind byte names no chip bank, or whose layout has no tile-set
// group: the editor shows it empty.
inline constexpr const char* map_bank_invalid = "该地图的图块库号无效，不能显示";
// The stratagem names, packed back to back, would run into the chest pointers
// behind them with the new name; or they lie outside their region whatever
// the stratagem is called. The save is refused and nothing is written.
inline constexpr const char* plot_names_do_not_fit = "计策名称空间不足，不能保存";
inline constexpr const char* plot_records_do_not_fit = "计策数据超出可用空间，不能保存";
// A new character whose glyph the chosen font cannot draw ("%1" is the
// character): the name is refused rather than given a blank glyph.
inline constexpr const char* new_char_no_glyph = "新汉字“%1”无法生成字模，请先在 字库->默认字体 中选择可用的字库或字体";
// A typed name that gives the talk font nothing to show: an emptied box, or
// half-width characters only, which a name never keeps.
inline constexpr const char* name_has_no_chars = "名字中没有可保存的汉字（半角字符不保存），不能保存";
// The chest records share one region of the image; no chest may be added,
// nor saved, past the number it holds.
inline constexpr const char* too_many_chests = "最多只能设置281个宝箱";

// No room is left for another NPC record: the add is refused.
inline constexpr const char* npc_no_free_slot = "剩余NPC个数不足，不能添加";
// The NPC lists would pass their spare area or run into each other: the
// save is refused and nothing is written.
inline constexpr const char* npc_data_too_big = "NPC数据超出可用空间，不能保存";
// Such a villager's first record byte would read as the end of its list.
inline constexpr const char* npc_villager_ends_list = "对话组为07的村民，坐标的最后一位不能为0F";
// A villager model would be written past the end of its bank, or in front
// of the end of the general records: the apply is refused, and neither the
// models nor the sprite palette are written.
inline constexpr const char* npc_models_do_not_fit = "NPC模型数据超出可用空间，不能保存";
// The battle list of special stratagems has 19 places of its own: the two
// bytes after them belong to the first enemy stratagem school.
inline constexpr const char* battle_plots_full = "最多只能设置19个特殊计策可用";
// The shop product sets share a fixed region in front of the story-battle
// tables; it holds at most this many item ids in all.
inline constexpr const char* shop_items_full = "最多只能设置328个商店物品";
// The jump records of a table would pass the end of its range: the save is
// refused and nothing is written.
inline constexpr const char* jump_data_too_big = "跳转数据超出可用空间，不能保存";
// Direction "上" at start cell y 0 and block y 0 (or a first byte of 0xFF)
// would read as the end of the jump table and lose every jump behind it.
inline constexpr const char* jump_ends_table = "此跳转的起始坐标和方向会被当作跳转表的结束，不能保存";

// The general editor: a name whose characters run past what the game reads
// of a record, and records that would no longer fit their bank together with
// the villager models behind them.
inline constexpr const char* hero_name_too_long = "名字1太长，不能保存";
inline constexpr const char* hero_records_do_not_fit = "武将数据空间不足，不能保存";
// General states: every slot of state 0x01 is taken, and general 0, which a
// free slot names, cannot leave state 0x01 while one is free.
inline constexpr const char* hero_state_slots_full = "将显示状态武将超过最大数";
inline constexpr const char* hero_zero_state_fixed = "状态表有空位时，00号武将只能是将显示状态";
// A general whose number reads as an empty slot or a list's end ("%1" is the
// number as "%02X").
inline constexpr const char* general_cannot_join_list = "%1号武将不能加入此列表";
// A walking-sprite frame is stored only into a frame of its bank that the
// tiles hold ("%1" the bank, "%2" the frame, as "%02X"), and only through a
// descriptor with a pointer of its own ("%1" its number): anything else
// would be shown imported and then dropped.
inline constexpr const char* sprite_frame_missing = "行走图库%1中没有%2号帧，此帧不能保存";
inline constexpr const char* sprite_not_stored = "%1号行走图不能保存，其帧也不能保存";
// A battle-model frame is imported only through a model of the attack
// number ("%1" the number as "%02X", "%2" the frame, 1 or 2), and a model
// frame or death figure only when it names some stored tile.
inline constexpr const char* model_frame_missing = "%1号攻击动画没有第%2个模型，此帧不能保存";
inline constexpr const char* frame_without_tiles = "此帧没有可保存的图块，不能导入";

// The dialogue editor checks a text before it stores anything: a command
// without its operands, a code the game would misread (a page byte or the
// text's end where a new element starts), a text longer than the one byte
// of its length, and a bank whose regions cannot hold it are refused.
inline constexpr const char* talk_missing_operand = "指令缺少参数";
inline constexpr const char* talk_invalid_code = "对话含有无效代码";
inline constexpr const char* talk_too_long = "对话超过255字节";
inline constexpr const char* talk_bank_full = "对话空间不足，无法保存";

// The instruction dialog confirmed before any instruction was added: an
// event needs at least one, so the dialog stays open.
inline constexpr const char* event_without_instructions = "尚未增加指令，不能写入新事件";

// The two flag buttons of a story battle's talk reference show no caption;
// after the group's caption ("战前对话", "战后对话") these name the flag each sets.
inline constexpr const char* talk_flag_one = "标志1";
inline constexpr const char* talk_flag_zero = "标志0";
// The behead and capture boxes of a story battle's enemy slots show no caption
// either; "%1" is the slot's number, "%2" the column ("斩将", "捕将").
inline constexpr const char* enemy_slot_box = "%1号位 %2";

// The label of the recovery stratagem editor's amount box.
inline constexpr const char* recovery_amount_label = "恢复量：";

} // namespace res
