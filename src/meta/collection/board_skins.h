#pragma once

#include <vector>

#include "app/player_looks.h"
#include "ecs/ecs.h"
#include "engine/view.h"

// Every table has its own skins. The player owns skin 0, wins others through `UnlockedBoardSkin`, and chooses one for
// each table: its `BoardSkin` entity carries `CurrentBoardSkin`, which the table hears.
namespace dicehaven {

// The skin panel, which all tables share.
class BoardSkinsService final : public Service<BoardSkinsService> {
 public:
  // A table calls this before the systems start.
  void AddTable(SkinnedTable table);
  const std::vector<SkinnedTable>& tables() const { return tables_; }

  void ShowButtonsWhereThereIsAChoice() const;

  // The skin that the current table wears: its id, and its record ("2-1").
  static int GetMyBoardSkinId();
  static std::string CreateBoardSkingString();

 private:
  void Open(const SkinnedTable& table);
  void Choose(int board_id, int skin_id) const;

  const Panel panel_ = node().As<Panel>();
  const Node grid_ = Field("grid");
  const Prefab tile_ = Field("tile");
  std::vector<SkinnedTable> tables_;
};

class BoardsSkinFeature final : public Feature {
 public:
  explicit BoardsSkinFeature(Contexts& contexts);
};

}  // namespace dicehaven
