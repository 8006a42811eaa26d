/*
 * Gives eng::Pictures the width and height of the pictures used by the two shoe scenes. Each
 * function stands alone and hands one table of file name and Size pairs to the instance that
 * eng::Pictures::instance() returns. Nothing is returned or kept here, so the whole effect lives
 * in that instance. The file names are the keys, so they have to match the picture names in
 * shoes_tuning.h letter for letter, including the mixed upper and lower case. Several of those
 * names are built from a numbered pattern, so a renamed picture may not turn up in a plain text
 * search.
 */
#include "levels/shoe_house/shoes_sizes.h"

#include "eng/sprite.h"

namespace shoes {

using eng::Size;

// Covers the pictures named in the dig constants, plus the shared hand pointer and a full-screen
// white picture. Two names differ by one character and must not be swapped: pr1_shoes_1.png is the
// 520 x 300 sand pile, while pr_shoes_1.png is a 150 x 100 shoe.
void RegisterDigPictureSizes() {
    // The two full-screen entries are 1024 x 768, exactly the design area. The numbered sand and
    // shoe entries must run from 1 to 3, because the position arrays in the tuning header hold
    // three places each.
    eng::Pictures::instance().add_sizes({
        {"sh_bg.png", Size{1024, 768}},
        {"White_Screen_tolv_1024.png", Size{1024, 768}},
        {"hand_pointer.png", Size{80, 100}},
        {"pr1_shoes_1.png", Size{520, 300}},
        {"Sh_up_sand_1.png", Size{190, 110}},
        {"Sh_up_sand_2.png", Size{190, 110}},
        {"Sh_up_sand_3.png", Size{170, 100}},
        {"Sh_down_sand_1.png", Size{180, 90}},
        {"Sh_down_sand_2.png", Size{180, 90}},
        {"Sh_down_sand_3.png", Size{160, 80}},
        {"pr_shoes_1.png", Size{150, 100}},
        {"pr_shoes_2.png", Size{150, 100}},
        {"pr_shoes_3.png", Size{150, 100}},
        {"Sh_trowel_thumb.png", Size{110, 90}},
        {"Sh_trowel_use.png", Size{150, 120}},
        {"shoes_hose_popup_1.png", Size{300, 220}},
        {"shoes_hose_popup.png", Size{300, 220}},
    });
}

// Covers the pictures named in the house constants. The hand pointer is listed here as well as in
// the dig table, with the same 80 x 100 size, so neither scene depends on the other having
// registered first. Change both entries together.
void RegisterHousePictureSizes() {
    // Pictures that replace or cover one another share a size, so the swap does not change the
    // area they fill. For example, the first door outline is 110 x 130 as a line, as a glue line,
    // once drawn and once sawn. The frames of the bees, stitches, hammer and spray nozzle follow
    // the same rule.
    eng::Pictures::instance().add_sizes({
        {"pr_zoom_bg.png", Size{1024, 768}},
        {"hand_pointer.png", Size{80, 100}},
        {"CloseSelected.png", Size{40, 40}},
        {"pr2_bee_ani_1.png", Size{40, 40}},
        {"pr2_bee_ani_2.png", Size{40, 40}},
        // Thumbs in the tray.
        {"pr2_thumb_tool1.png", Size{120, 100}},  {"pr2_thumb_tool2.png", Size{120, 100}},
        {"pr2_thumb_tool3.png", Size{120, 100}},  {"pr2_thumb_tool4.png", Size{120, 100}},
        {"pr2_thumb_tool5.png", Size{120, 100}},  {"pr2_thumb_tool6.png", Size{120, 100}},
        {"pr2_thumb_tool7.png", Size{120, 100}},  {"pr2_thumb_tool8.png", Size{120, 100}},
        {"pr2_thumb_tool9.png", Size{120, 100}},  {"pr2_thumb_tool10.png", Size{120, 100}},
        {"pr2_thumb_tool11.png", Size{120, 100}}, {"pr2_thumb_tool12.png", Size{120, 100}},
        {"pr2_thumb_tool13.png", Size{120, 100}}, {"pr2_thumb_tool14.png", Size{120, 100}},
        {"pr2_thumb_tool15.png", Size{120, 100}}, {"pr2_thumb_tool16.png", Size{120, 100}},
        {"pr2_thumb_tool17.png", Size{120, 100}}, {"pr2_thumb_tool18.png", Size{120, 100}},
        {"hammer_thumb.png", Size{120, 100}},
        // Tools in hand.
        {"pr2_use_tool1.png", Size{260, 240}},  {"pr2_use_tool2.png", Size{140, 110}},
        {"pr2_use_tool3.png", Size{100, 100}},  {"pr2_use_tool4.png", Size{120, 120}},
        {"pr2_use_tool41.png", Size{120, 120}}, {"pr2_use_tool5.png", Size{90, 120}},
        {"pr2_use_tool6.png", Size{110, 120}},  {"pr2_use_tool7.png", Size{90, 120}},
        {"pr2_use_tool8.png", Size{110, 90}},   {"pr2_use_tool9.png", Size{110, 90}},
        {"pr2_use_tool10.png", Size{110, 90}},  {"pr2_use_tool11.png", Size{110, 90}},
        {"pr2_use_tool12.png", Size{110, 90}},  {"pr2_use_tool13.png", Size{60, 120}},
        {"pr2_use_tool14.png", Size{60, 120}},  {"pr2_use_tool15.png", Size{110, 90}},
        {"pr2_use_tool16.png", Size{110, 80}},  {"pr2_use_tool17.png", Size{200, 150}},
        {"pr2_use_tool18.png", Size{110, 160}}, {"pr2_use_tool18_1.png", Size{110, 160}},
        {"pr2_hammer_use_1.png", Size{120, 120}}, {"pr2_hammer_use_2.png", Size{120, 120}},
        {"pr2_hammer_use_3.png", Size{120, 120}},
        // Targets on the shoe.
        {"stiches_ani_1.png", Size{480, 360}}, {"stiches_ani_2.png", Size{480, 360}},
        {"stiches_ani_3.png", Size{480, 360}}, {"stiches_ani_4.png", Size{480, 360}},
        {"stiches_ani_5.png", Size{480, 360}},
        {"progress_bar_back_part1.png", Size{230, 130}},
        {"progress_bar.png", Size{220, 220}},
        {"Progress_bar_up_part.png", Size{230, 60}},
        {"polish_shoes.png", Size{480, 360}},
        {"pr2_shoes_mud_use1.png", Size{100, 80}}, {"pr2_shoes_mud_use2.png", Size{100, 80}},
        {"pr2_shoes_mud_use3.png", Size{100, 80}}, {"pr2_shoes_mud_use4.png", Size{100, 80}},
        {"pr2_water_use_1.png", Size{90, 90}}, {"pr2_water_use_2.png", Size{90, 90}},
        {"pr2_water_use_3.png", Size{90, 90}}, {"pr2_water_use_4.png", Size{90, 90}},
        {"pr2_water_use_5.png", Size{90, 90}},
        {"door_line_1.png", Size{110, 130}}, {"door_line_2.png", Size{100, 90}},
        {"door_glue_line_1.png", Size{110, 130}}, {"door_glue_line_2.png", Size{100, 90}},
        {"door_line_change_1.png", Size{110, 130}}, {"door_line_change_2.png", Size{100, 90}},
        {"door_cut_Shape_1.png", Size{110, 130}}, {"door_cut_Shape_2.png", Size{100, 90}},
        {"hint.png", Size{50, 60}},
        {"Pr2_houseShadow_8.png", Size{110, 90}},  {"Pr2_houseShadow_9.png", Size{110, 90}},
        {"Pr2_houseShadow_10.png", Size{110, 90}}, {"Pr2_houseShadow_11.png", Size{110, 90}},
        {"Pr2_houseShadow_12.png", Size{110, 90}}, {"Pr2_houseShadow_13.png", Size{60, 110}},
        {"Pr2_houseShadow_14.png", Size{60, 110}}, {"Pr2_houseShadow_15.png", Size{110, 90}},
        {"Pr2_stand_shadow.png", Size{70, 60}},
        {"pr2_lace_ani_1.png", Size{160, 120}},
        {"pr2_lace_change_1.png", Size{160, 120}}, {"pr2_lace_change_2.png", Size{160, 120}},
        {"pr2_lace_change_3.png", Size{160, 120}}, {"pr2_lace_change_4.png", Size{160, 120}},
        {"pr2_hat_shadow.png", Size{200, 150}},
        {"pr2_ColorCap.png", Size{200, 150}},
    });
}

}  // namespace shoes
