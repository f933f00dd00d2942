#include "studio/QuorGameCatalogue.h"

#include "studio/StudioUrls.h"

const std::vector<QuorGameRow>& QuorGameCatalogue::Rows() {
  static const std::vector<QuorGameRow> rows = {
      {"机关小路", "五十五关，关关都有意想不到的机关", "Trick Path",
       "55 levels, each with a trick of its own", "1900000000", "210000", "icon_trickpath",
       EGameType::TrickPath, "com.quorgame.trickpath"},
      {"布林堡", "帮小布林找回丢失的钥匙", "Brimble", "Help Brimble find the lost keys",
       "1900007919", "210037", "icon_brimble", EGameType::Brimble, "com.quorgame.brimble"},
      {"卡斯克", "在木桶之间跳跃的冒险", "Caskel", "A jumping adventure among barrels",
       "1900015838", "210074", "icon_caskel", EGameType::Caskel, "com.quorgame.caskel"},
      {"多尔文", "一只猫头鹰的夜间谜题", "Dorvin", "Night puzzles with an owl", "1900023757",
       "210111", "icon_dorvin", EGameType::Dorvin, "com.quorgame.dorvin"},
      {"安布雷", "雨伞撑起的漂浮世界", "Ambrel", "A floating world held up by umbrellas",
       "1900031676", "210148", "icon_ambrel", EGameType::Ambrel, "com.quorgame.ambrel"},
      {"奎隆", "用羽毛笔画出道路", "Quillon", "Draw the road with a quill", "1900039595", "210185",
       "icon_quillon", EGameType::Quillon, "com.quorgame.quillon"},
      {"芬尼克", "沙漠小狐的寻水之旅", "Fennick", "A little desert fox looks for water",
       "1900047514", "210222", "icon_fennick", EGameType::Fennick, "com.quorgame.fennick"},
      {"马罗", "地下花园的种植谜题", "Marrow", "Planting puzzles in an underground garden",
       "1900055433", "210259", "icon_marrow", EGameType::Marrow, "com.quorgame.marrow"},
      {"廷德尔", "点亮每一盏灯", "Tindle", "Light every lamp", "1900063352", "210296",
       "icon_tindle", EGameType::Tindle, "com.quorgame.tindle"},
      {"奥瑟里", "骨头积木的平衡游戏", "Ossery", "Balance a tower of bone blocks", "1900071271",
       "210333", "icon_ossery", EGameType::Ossery, "com.quorgame.ossery"},
      {"佩林", "弹珠穿过迷宫", "Pellin", "Roll the marble through the maze", "1900079190", "210370",
       "icon_pellin", EGameType::Pellin, "com.quorgame.pellin"},
      {"拉斯克", "烤面包店的忙碌一天", "Rusk", "A busy day at the bakery", "1900087109", "210407",
       "icon_rusk", EGameType::Rusk, "com.quorgame.rusk"},
      {"索雷尔", "草药师的配方挑战", "Sorrel", "The herbalist's recipe challenge", "1900095028",
       "210444", "icon_sorrel", EGameType::Sorrel, "com.quorgame.sorrel"},
      {"顶针", "缝补破碎的童话", "Thimble", "Stitch broken fairy tales together", "1900102947",
       "210481", "icon_thimble", EGameType::Thimble, "com.quorgame.thimble"},
      {"安伯", "影子与光的解谜", "Umber", "Puzzles of shadow and light", "1900110866", "210518",
       "icon_umber", EGameType::Umber, "com.quorgame.umber"},
      {"范托", "风车小镇的机关", "Vantor", "The contraptions of a windmill town", "1900118785",
       "210555", "icon_vantor", EGameType::Vantor, "com.quorgame.vantor"},
      {"威克特", "门后的另一扇门", "Wicket", "Another door behind every door", "1900126704",
       "210592", "icon_wicket", EGameType::Wicket, "com.quorgame.wicket"},
      {"耶罗", "野花田里的寻宝", "Yarrow", "A treasure hunt in the wildflowers", "1900134623",
       "210629", "icon_yarrow", EGameType::Yarrow, "com.quorgame.yarrow"},
      {"泽菲尔", "驾驭微风的纸飞机", "Zephel", "Ride the breeze with a paper plane", "1900142542",
       "210666", "icon_zephel", EGameType::Zephel, "com.quorgame.zephel"},
      {"阿洛", "小机器人回家记", "Arlo", "A little robot finds its way home", "1900150461",
       "210703", "icon_arlo", EGameType::Arlo, "com.quorgame.arlo"},
      {"贝克斯利", "图书馆里的秘密", "Bexley", "Secrets of the old library", "1900158380", "210740",
       "icon_bexley", EGameType::Bexley, "com.quorgame.bexley"},
      {"卡波", "石板路上的推箱子", "Cobble", "Push boxes along the cobbles", "1900166299", "210777",
       "icon_cobble", EGameType::Cobble, "com.quorgame.cobble"},
      {"达普", "斑点小马的农场", "Dapple", "A dappled pony's farm", "1900174218", "210814",
       "icon_dapple", EGameType::Dapple, "com.quorgame.dapple"},
      {"埃尔金", "森林之鹿的四季", "Elkin", "Four seasons with a forest deer", "1900182137",
       "210851", "icon_elkin", EGameType::Elkin, "com.quorgame.elkin"},
      {"寓言集", "一页一个小故事", "Fable", "One small story on every page", "1900190056", "210888",
       "icon_fable", EGameType::Fable, "com.quorgame.fable"},
      {"高斯", "荆棘丛中的迷路羊", "Gorse", "A lost sheep in the gorse", "1900197975", "210925",
       "icon_gorse", EGameType::Gorse, "com.quorgame.gorse"},
      {"霍林", "冬青树下的雪人", "Hollin", "Snowmen under the holly", "1900205894", "210962",
       "icon_hollin", EGameType::Hollin, "com.quorgame.hollin"},
      {"艾维尔", "河流改道的工程师", "Ivel", "The engineer who moves rivers", "1900213813",
       "210999", "icon_ivel", EGameType::Ivel, "com.quorgame.ivel"},
      {"朱尼珀", "杜松子小镇的邮差", "Juniper", "The postman of Juniper town", "1900221732",
       "211036", "icon_juniper", EGameType::Juniper, "com.quorgame.juniper"},
      {"红隼", "高空飞行的挑战", "Kestrel", "A high-flying challenge", "1900229651", "211073",
       "icon_kestrel", EGameType::Kestrel, "com.quorgame.kestrel"},
      {"流明", "只在苹果商店的光之谜题", "Lumen", "Light puzzles, only on the App Store",
       "1900237570", "211110", "icon_lumen", EGameType::Lumen, "com.quorgame.lumen"},
  };
  return rows;
}

std::string QuorGameCatalogue::GooglePlayUrl(const QuorGameRow& row) {
  return Page("GooglePlay", row);
}

std::string QuorGameCatalogue::TapTapUrl(const QuorGameRow& row) { return Page("TapTap", row); }

std::string QuorGameCatalogue::CoolApkUrl(const QuorGameRow& row) { return Page("CoolApk", row); }

std::string QuorGameCatalogue::HykbUrl(const QuorGameRow& row) { return Page("HYKB", row); }

std::string QuorGameCatalogue::Game4399Url(const QuorGameRow& row) { return Page("Game4399", row); }

std::string QuorGameCatalogue::Page(const char* store, const QuorGameRow& row) {
  return StudioUrls::StorePage(store, row.packageName, row.tapId);
}
