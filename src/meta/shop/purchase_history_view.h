#pragma once

#include <string>
#include <vector>

#include "ecs/ecs.h"
#include "engine/view.h"

namespace dicehaven {

class PurchaseHistoryElement;

// The list of the history panel: a row for each purchase, in the order they were made. A row is never taken away, and
// a record that has one already, by id and date, gets no second.
class PurchaseHistoryView final : public View, public IAnyPurchaseHistoryListener {
 private:
  void Create() override;
  void Start() override;
  void OnAnyPurchaseHistory(CoreEntity&, const std::vector<PurchaseHistoryDataPair>& records) override;
  // As the panel opens: the cards' names may have come or changed since a row was made. The list opens at its end,
  // where the last purchase is.
  void OnPurchaseHistoryPanelClicked();

  bool HasRow(const PurchaseHistoryDataPair& record) const;

  const Prefab ElementToInstantiate = Field("elementToInstantiate");
  const Node GridTransform = Field("gridTransform");
  const Node NoPurchaseYet = Field("noPurchaseYet");
  const ScrollList rows_list_ = Field("rowList");
  std::vector<PurchaseHistoryElement*> rows_;
};

// One row: the product by its names in the shop, and the date as the record holds it.
class PurchaseHistoryElement final : public View {
 public:
  // Names the product by the range its id is in: a card of the shop, a special offer or a bundle; "Unknown Purchase"
  // when the shop has no such product. An id beyond the ranges keeps the name it had.
  void SetInfo();

  int id = 0;
  std::string date;

 private:
  const Handle name_ = Field("productName");
  const Handle date_ = Field("dateText");
};

}  // namespace dicehaven
