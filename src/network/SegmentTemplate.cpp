/*
 * Wraps the builder so that, once it has made the tree, the root's SubwayNode, if there is one,
 * receives the template's own RailData pointer.
 */
#include "network/SegmentTemplate.h"

#include "network/SubwayNode.h"
#include "platform/core/GameObject.h"

SegmentTemplate::SegmentTemplate(std::string name, Builder builder, std::shared_ptr<RailData> rail)
    : Prefab(std::move(name),
             [builder = std::move(builder), rail](platform::GameObject& root) {
                 builder(root);
                 if (auto* node = root.GetComponent<SubwayNode>()) node->data = rail;
             }),
      data(std::move(rail)) {}
