// The control hints shown in the first rooms and the tutorial area.
#include "game/control_hints_table.h"

// Stores the hint texts as fixed rows that whoever draws them reads by position. Each array keeps
// the external linkage given by its extern declaration in the header, so the include must stay and
// a changed row count must be changed in both places. A size larger than the number of rows
// written would compile and leave trailing rows whose three pointers are null.
constexpr std::array<ControlHintRow, 4> FieldControlHints{{
    {"キーボード:【↑↓←→】移動　　【↑↓←→】+【左SHIFT】カメラ向き", "key board>  [arrow key] Move    [arrow key] + [L SHIFT] Camera", nullptr},
    {"キーボード:【Ｃ】ジャンプ　　【Ｓ】御札　　【Ａ】念じる", "key board>  [C] Jump  [S] Card  [A] Wish", nullptr},
    {"キーボード:【Ｑ】メニュー", "key board>  [Q] menu", nullptr},
    {"コントローラー:【十字キー↑】メニュー", "controller>  [cross key up] menu", nullptr},
}};

// The title sits at index 0, so each circled number equals its row's index: ① is row 1 and ⑨ is
// row 9. Inserting a row means renumbering the ones after it.
constexpr std::array<ControlHintRow, 10> TutorialHintsRoom0{{
    {"チュートリアル『基本的な操作方法』", nullptr, nullptr},
    {"①　　Ｗ、Ａ、Ｓ、Ｄキー：移動　　スペースキー：ジャンプ", nullptr, nullptr},
    {"②　　左クリック：アタックor入口に入る", nullptr, nullptr},
    {"③　　マウスカーソルを画面左右端に移動させれば　視点変更", nullptr, nullptr},
    {"④　　敵を右クリック：触手攻撃", nullptr, nullptr},
    {"⑤　　ジャンプ中に右クリックで：ブースト移動", nullptr, nullptr},
    {"⑥　　画面中央下部にカーソル移動：敵をロックオン", nullptr, nullptr},
    {"⑦　　画面上部にカーソル移動：ロックオン解除", nullptr, nullptr},
    {"⑧　　ロックオン中は視点操作はできない（自動変更する）", nullptr, nullptr},
    {"⑨　　まずは　次のエリアへの入口（丸い印）を探そう", nullptr, nullptr},
}};

constexpr std::array<ControlHintRow, 5> TutorialHintsRoom1{{
    {"チュートリアル『移動の基礎』", nullptr, nullptr},
    {"①　　光る箱を左クリック：ワイヤー移動", nullptr, nullptr},
    {"②　　Ｓキー＋右クリックで：バク転", nullptr, nullptr},
    {"③　　Ｑキー：メニューを開く", nullptr, nullptr},
    {"④　　回復ポイント上でのみセーブが可能", nullptr, nullptr},
}};

// The last row is one hint split over jp and second; the full-width spaces that open second indent
// it under the text after the number.
constexpr std::array<ControlHintRow, 7> TutorialHintsRoom2{{
    {"チュートリアル『戦闘応用』", nullptr, nullptr},
    {"①　　ここでは　敵をすべて倒せば扉が開く", nullptr, nullptr},
    {"②　　左クリック＋カーソル横移動で：回転斬り", nullptr, nullptr},
    {"③　　ダッシュ中に左クリックで：跳び蹴り", nullptr, nullptr},
    {"④　　空中で左クリック＋マウス下移動：急速落下", nullptr, nullptr},
    {"⑤　　急速落下で敵の頭上に下りれば踏みつけ攻撃", nullptr, nullptr},
    {"⑥　　画面下部のアイコンクリックでアイテム使用と", nullptr, "　　　カーソルタイプ変更"},
}};

constexpr std::array<ControlHintRow, 4> TutorialHintsRoom3{{
    {"チュートリアル『探索』", nullptr, nullptr},
    {"①　　宝箱は何度も取れるものと一度しか取れないものがある", nullptr, nullptr},
    {"②　　左SHIFTキーを押しながらＷ or Ｓキーで　視点上下操作", nullptr, nullptr},
    {"③　　右SHIFTキーを押している間は", nullptr, "　　　マウスカーソルをウインドウの外へ移動できる"},
}};

constexpr std::array<ControlHintRow, 3> TutorialHintsRoom4{{
    {"チュートリアル『敵の弾』", nullptr, nullptr},
    {"①　　右クリックで敵の弾は消せる（消せないものもある）", nullptr, nullptr},
    {"②　　アンカーマークが表示される弾にはワイヤー移動が可能", nullptr, nullptr},
}};

constexpr std::array<ControlHintRow, 2> TutorialHintsRoom5{{
    {"ボスを倒した　やったね", nullptr, nullptr},
    {"木の近くの入口に入れば最初のエリアへ戻れます", nullptr, nullptr},
}};
