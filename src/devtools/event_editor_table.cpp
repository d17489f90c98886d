// The area-object page's texts and step buttons.
#include "devtools/event_editor_table.h"

// Holds the fixed rows behind the area-object page: labels by kind, text formats by range of
// kinds, and the buttons that step an object's fields. AreaObjectKindLabel searches the labels by
// number, so their order is free and kinds may be missing. RunStepButtons walks each button table
// and uses the row's pointer to member to reach one array of AreaObjects, so a new button for an
// existing field needs only a row and a matching array size. The declared row counts must follow
// the tables, as a row left out would be filled with zeros.
const AreaObjectKindLabelRow kAreaObjectKindLabels[kAreaObjectKindLabelRows] = {
    {1, "　通常ワープ"},
    {2, "　演出ワープ"},
    {3, "　セーブポイント"},
    {5, "　オート入口"},
    {6, "　魔手"},
    {7, "　会話（旧"},
    {9, "　店"},
    {14, "　特殊（引き継ぎ"},
    {20, "　予約会話：全画面"},
    {21, "　予約会話：縦ライン200　x範囲"},
    {22, "　予約会話：横ライン20　z範囲"},
    {25, "　予約会話：通常会話"},
    {30, "　予約会話：敵全滅全画面→wpp[]=20"},
    {31, "　敵全滅　強制移動エンカウント"},
    {35, "　敵全滅　強制移動ノーマル"},
    {36, "　敵全滅→wpp[]=322強制移動ﾌﾗｸﾞ＋１"},
    {39, "　敵出現後→wpp[]=30になる"},
    {40, "　宝：アイテム"},
    {41, "　宝：カード"},
    {42, "　宝：資金"},
    {43, "　宝：スキルの欠片"},
    {44, "　宝：装備"},
    {70, "　ジャンプ台"},
    {72, "　渦魔手"},
    {77, "　演出ドア１"},
    {90, "　扉：通常"},
    {120, "　敵：最初から出現"},
    {121, "　敵：最初から出現1/3確率"},
    {122, "　敵：近付くと出現"},
    {123, "　敵：飛び石用特殊出現"},
    {126, "　敵出現：ｲﾍﾞﾝﾄ召喚j /enej"},
    {127, "　敵出現：ｲﾍﾞﾝﾄ召喚i /enei"},
    {128, "　敵出現：ｲﾍﾞﾝﾄ召喚a /enea"},
    {129, "　敵出現：ｲﾍﾞﾝﾄ召喚b /eneb"},
    {150, "　動く床：ﾉｰﾏﾙ"},
    {151, "　動く床：縦方向"},
    {170, "　ｲﾍﾞﾝﾄｶﾒﾗ：個"},
    {171, "　ｲﾍﾞﾝﾄｶﾒﾗ：動"},
    {300, "　ｲﾍﾞﾝﾄ：ｷｬﾗ移動位置"},
    {310, "　ｲﾍﾞﾝﾄ：会話前黒maku(↑ﾌﾗｸﾞ設定する"},
    {320, "　ｲﾍﾞﾝﾄ：ﾌﾗｸﾞ発動強制移動　ﾘｻﾞ可"},
    {322, "　ｲﾍﾞﾝﾄ：ﾌﾗｸﾞ+1強制移動　ﾘｻﾞ可"},
    {329, "　ｲﾍﾞﾝﾄ：エピソードクリア→タイトル"},
};

// DrawParameterLines stops at the first range that holds the kind, so the narrower range 26 to 27
// has to stand before 20 to 29: kind 26 gets the box texts, kind 25 the later row. showsWjs must
// agree with paramFormat, three %d when true and two when false, because the arguments are passed
// unchecked; pointFormat takes three. Kinds in no range, such as 130 or 300, show no parameter
// lines. A zero-filled row would match kind 0 with null formats, so the row count must be exact.
const AreaObjectParamLineRow kAreaObjectParamLines[kAreaObjectParamLineRows] = {
    {1, 19, true, "ワープ先lmap:%d  smap:%d 向き:%d", "座標 X:%d Y:%d Z:%d"},
    {30, 39, true, "ワープ先lmap:%d  smap:%d 向き:%d", "座標 X:%d Y:%d Z:%d"},
    {50, 119, true, "ワープ先lmap:%d  smap:%d 向き:%d", "座標 X:%d Y:%d Z:%d"},
    {320, 322, true, "ワープ先lmap:%d  smap:%d 向き:%d", "座標 X:%d Y:%d Z:%d"},
    {26, 27, true, "箱no:%d  dp:%d 中身:%d", "ｲﾝｾﾝｽp:%d ｲﾝｾﾝｽlv:%d Z:%d"},
    {20, 29, true, "ﾛｰﾄﾞ:%d  ind:%d  ﾌﾗｸﾞ:%d", "移動先 X:%d Y:%d Z:%d"},
    {324, 326, true, "ﾛｰﾄﾞ:%d  ind:%d  ﾌﾗｸﾞ:%d", "移動先 X:%d Y:%d Z:%d"},
    {328, 328, true, "ﾛｰﾄﾞ:%d  ind:%d  ﾌﾗｸﾞ:%d", "移動先 X:%d Y:%d Z:%d"},
    {40, 49, false, "箱no:%d  中身アイテム:%d", "＊ X:%d Y:%d Z:%d"},
    {120, 129, true, "敵no:%d  匹数s:%d  向き:%d", "範囲X:%d 範囲Y:%d 範囲Z:%d"},
    {150, 159, true, "m:%d  s:%d  h:%d", "移動先 X:%d Y:%d Z:%d"},
    {170, 179, true, "cam番:%d  ｷｬﾗ:%d  plview:%d", "注視点 X:%d Y:%d Z:%d"},
    {200, 201, true, "ｵﾌﾞｼﾞｪ:%d  s:%d  向き:%d", "移動先 X:%d Y:%d Z:%d"},
};

// type, x, y, caption, field, step
constexpr std::array<ObjectPointStepRow, 6> ObjectPointStepButtons = {{
    {ButtonType::Wide, 8, 280, "x250", &AreaObjectArrays::wpx, 250.0f},
    {ButtonType::Wide, 80, 280, "x1000", &AreaObjectArrays::wpx, 1000.0f},
    {ButtonType::Wide, 8, 320, "y250", &AreaObjectArrays::wpy, 250.0f},
    {ButtonType::Wide, 80, 320, "y50", &AreaObjectArrays::wpy, 50.0f},
    {ButtonType::Wide, 8, 360, "z250", &AreaObjectArrays::wpz, 250.0f},
    {ButtonType::Wide, 80, 360, "z1000", &AreaObjectArrays::wpz, 1000.0f},
}};

// type, x, y, caption, field, step
constexpr std::array<ObjectParameterStepRow, 7> ObjectParameterStepButtons = {{
    {ButtonType::Square, 8, 400, "Ｍ", &AreaObjectArrays::wjm, 1},
    {ButtonType::Square, 48, 400, "Ｓ", &AreaObjectArrays::wjs, 1},
    {ButtonType::Square, 88, 400, "Ｈ", &AreaObjectArrays::wjh, 1},
    {ButtonType::Square, 128, 400, "no", &AreaObjectArrays::wpno, 1},
    {ButtonType::Square, 8, 440, "M20", &AreaObjectArrays::wjm, 20},
    {ButtonType::Square, 48, 440, "S10", &AreaObjectArrays::wjs, 10},
    {ButtonType::Square, 88, 440, "H10", &AreaObjectArrays::wjh, 10},
}};

// type, x, y, caption, field, step
constexpr std::array<ObjectPointStepRow, 6> SecondPointStepButtons = {{
    {ButtonType::Wide, 480, 280, "jx250", &AreaObjectArrays::jx, 250.0f},
    {ButtonType::Wide, 553, 280, "jx1000", &AreaObjectArrays::jx, 1000.0f},
    {ButtonType::Wide, 480, 320, "jy250", &AreaObjectArrays::jy, 250.0f},
    {ButtonType::Wide, 553, 320, "jy50", &AreaObjectArrays::jy, 50.0f},
    {ButtonType::Wide, 480, 360, "jz250", &AreaObjectArrays::jz, 250.0f},
    {ButtonType::Wide, 552, 360, "jz1000", &AreaObjectArrays::jz, 1000.0f},
}};
