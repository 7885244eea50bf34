#pragma once
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/core/Transform.h"

// The invariants every linked line under `root` keeps, which the driving controller, the background
// trains and the missions rely on:
//   1. the children are an end segment, the inner segments, then a second end segment;
//   2. every inner child's `prev` and `next` are the children beside it;
//   3. each end segment's `next` and `prev` are both its only neighbour;
//   4. both way-point lists of every segment hold at least two points;
//   5. every station segment has a Station with a name.
// Every broken invariant is listed in the failure message. Use as EXPECT_TRUE(IsLinkedLine(root)).
::testing::AssertionResult IsLinkedLine(const platform::Transform& root);
// The same, and the station segments carry `station_names`, in order.
::testing::AssertionResult IsLinkedLine(const platform::Transform& root,
                                        const std::vector<std::string>& station_names);
