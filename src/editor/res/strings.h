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

// The battle list of special stratagems has 19 places of its own: the two
// bytes after them belong to the first enemy stratagem school.
inline constexpr const char* battle_plots_full = "最多只能设置19个特殊计策可用";

} // namespace res
