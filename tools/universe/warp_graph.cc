#include "tools/universe/warp_graph.h"

#include <algorithm>
#include <stdexcept>

#include "tools/universe/draws.h"

namespace zorv {
namespace {

using Group = std::vector<uint16_t>;

// A member of the group with a free slot, searched from a random place; -1 when all are full.
int MemberWithRoom(const WarpGraph& graph, const Group& group, std::size_t end, Random& rng) {
  if (end == 0) return -1;
  const std::size_t start = rng.Next(static_cast<uint32_t>(end));
  for (std::size_t i = 0; i < end; ++i) {
    const uint16_t sector = group[(start + i) % end];
    if (graph.HasRoom(sector)) return sector;
  }
  return -1;
}

// Each member after the first is linked to a random earlier one: a random tree of the group.
void LinkAsTree(WarpGraph& graph, const Group& group, Random& rng) {
  for (std::size_t i = 1; i < group.size(); ++i) {
    const int earlier = MemberWithRoom(graph, group, i, rng);
    if (earlier < 0) throw std::logic_error("no free warp slot left in a group");
    graph.LinkTwoWay(group[i], earlier);
  }
}

// Shortcuts inside a group, so that nebulae and FedSpace are not mere trees.
void AddInnerLinks(WarpGraph& graph, const Group& group, int links, Random& rng) {
  for (int attempt = 0; links > 0 && attempt < 10 * links + 10; ++attempt) {
    if (graph.LinkTwoWay(PickOne(group, rng), PickOne(group, rng))) --links;
  }
}

// The groups that the spanning tree joins: FedSpace, the nebulae and every other sector on its
// own, in random order, with the kept-free nebula last so that nothing is joined through it.
std::vector<Group> SpanningGroups(const SectorLayout& layout, int sectors, Random& rng) {
  std::vector<Group> groups;
  Group fed_space;
  for (int s = 1; s <= kFedSpaceSectors; ++s) fed_space.push_back(static_cast<uint16_t>(s));
  groups.push_back(fed_space);
  for (const Nebula& nebula : layout.nebulae) {
    if (!nebula.kept_free) groups.push_back(nebula.sectors);
  }
  for (int s = kFedSpaceSectors + 1; s <= sectors; ++s) {
    if (layout.nebula_of[static_cast<std::size_t>(s)] < 0) {
      groups.push_back({static_cast<uint16_t>(s)});
    }
  }
  Shuffle(groups, rng);
  for (const Nebula& nebula : layout.nebulae) {
    if (nebula.kept_free) groups.push_back(nebula.sectors);
  }
  return groups;
}

// A connected sector with a free slot; full ones are dropped from `open` on the way.
int OpenSector(const WarpGraph& graph, std::vector<uint16_t>& open, Random& rng) {
  while (!open.empty()) {
    const std::size_t i = rng.Next(static_cast<uint32_t>(open.size()));
    if (graph.HasRoom(open[i])) return open[i];
    open[i] = open.back();
    open.pop_back();
  }
  throw std::logic_error("no connected sector has a free warp slot");
}

void JoinGroups(WarpGraph& graph, const std::vector<Group>& groups, const SectorLayout& layout,
                Random& rng) {
  std::vector<uint16_t> open(groups.front().begin(), groups.front().end());
  for (std::size_t g = 1; g < groups.size(); ++g) {
    const Group& group = groups[g];
    const int member = MemberWithRoom(graph, group, group.size(), rng);
    if (member < 0) throw std::logic_error("a group has no free warp slot");
    graph.LinkTwoWay(member, OpenSector(graph, open, rng));
    for (uint16_t s : group) {
      if (!layout.InKeptFreeNebula(s)) open.push_back(s);
    }
  }
}

// Random extra warps between sectors outside the kept-free nebula; `one_way` adds them in one
// direction only.
void AddRandomLinks(WarpGraph& graph, const SectorLayout& layout, int links, bool one_way,
                    Random& rng) {
  const int sectors = graph.sectors();
  for (int attempt = 0; links > 0 && attempt < 20 * links + 20; ++attempt) {
    const int a = Between(rng, 1, sectors);
    const int b = Between(rng, 1, sectors);
    if (layout.InKeptFreeNebula(a) || layout.InKeptFreeNebula(b)) continue;
    if (one_way ? graph.LinkOneWay(a, b) : graph.LinkTwoWay(a, b)) --links;
  }
}

}  // namespace

WarpGraph::WarpGraph(int sectors)
    : warps_(static_cast<std::size_t>(sectors) + 1),
      counts_(static_cast<std::size_t>(sectors) + 1) {}

bool WarpGraph::Leads(int from, int to) const {
  const auto& slots = warps_[Index(from)];
  return std::find(slots.begin(), slots.begin() + counts_[Index(from)], to) !=
         slots.begin() + counts_[Index(from)];
}

void WarpGraph::Add(int from, int to) {
  warps_[Index(from)][static_cast<std::size_t>(counts_[Index(from)]++)] = static_cast<uint16_t>(to);
}

bool WarpGraph::LinkTwoWay(int a, int b) {
  if (a == b || !HasRoom(a) || !HasRoom(b) || Linked(a, b)) return false;
  Add(a, b);
  Add(b, a);
  return true;
}

bool WarpGraph::LinkOneWay(int from, int to) {
  if (from == to || !HasRoom(from) || Linked(from, to)) return false;
  Add(from, to);
  return true;
}

int WarpGraph::TotalWarps() const {
  int total = 0;
  for (int count : counts_) total += count;
  return total;
}

void WarpGraph::SortWarps() {
  for (std::size_t s = 0; s < warps_.size(); ++s) {
    std::sort(warps_[s].begin(), warps_[s].begin() + counts_[s]);
  }
}

WarpGraph BuildWarps(const SectorLayout& layout, int sectors, Random& rng) {
  WarpGraph graph(sectors);
  const std::vector<Group> groups = SpanningGroups(layout, sectors, rng);
  for (const Group& group : groups) {
    LinkAsTree(graph, group, rng);
    AddInnerLinks(graph, group, static_cast<int>(group.size()) / 4, rng);
  }
  JoinGroups(graph, groups, layout, rng);
  AddRandomLinks(graph, layout, sectors / 2, /*one_way=*/false, rng);
  // One-way warps make up about 5% of the warps once they are added.
  AddRandomLinks(graph, layout, (graph.TotalWarps() * 5 + 47) / 95, /*one_way=*/true, rng);
  graph.SortWarps();
  return graph;
}

}  // namespace zorv
