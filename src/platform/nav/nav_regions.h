#pragma once
// Which polygons of a navigation mesh can be walked between under one filter: a number per polygon, the
// same for every polygon of a connected region. Asking whether a path would reach its goal is then a
// comparison instead of a search.
#include <DetourNavMesh.h>

#include <vector>

class dtQueryFilter;

namespace platform {

/// The connected regions of a mesh under a filter, labelled again only after `forget`.
class NavRegions {
 public:
  /// The region of a polygon that passes the filter (0 for none); labels the mesh first if needed.
  int region(const dtNavMesh& mesh, const dtQueryFilter& filter, dtPolyRef poly);
  /// How many polygons a region holds.
  int size(int region) const { return sizes_[region]; }
  /// The polygons' flags changed: label again at the next question.
  void forget() { labelled_ = false; }

 private:
  void label(const dtNavMesh& mesh, const dtQueryFilter& filter);
  int index(const dtNavMesh& mesh, dtPolyRef poly) const;

  bool labelled_ = false;
  std::vector<int> first_;   // by tile: the index of its first polygon
  std::vector<int> region_;  // by polygon index
  std::vector<int> sizes_;   // by region; region 0 holds the polygons the filter rejects
  std::vector<dtPolyRef> open_;  // scratch of the flood fill
};

}  // namespace platform
