#pragma once

// Texts of our own that the program's original wording does not cover. Every
// new message goes here, in the style of the others.
namespace res {

// An image too short for the tables the program reads when it opens one.
inline constexpr const char* image_too_short = "文件太小，不是有效的ROM，不能打开";

} // namespace res
