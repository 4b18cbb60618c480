// The walking sequences shared by the profiles, and the helper that puts a
// profile's frame-sequence table together from them and its special actions.
#pragma once

#include <array>
#include <cstddef>

#include "parade/Profile.h"

namespace parade::profiles {

using WalkingRows = std::array<SequenceRow, kWalkingDirections>;

// Eight steps per direction over the twelve images of a walking sheet,
// three images per direction.
inline constexpr WalkingRows kThreeImageWalking{{
    {0, 1, 0, 2, 0, 1, 0, 2, SequenceEnd},      // UpLeft
    {3, 4, 3, 5, 3, 4, 3, 5, SequenceEnd},      // UpRight
    {6, 7, 6, 8, 6, 7, 6, 8, SequenceEnd},      // DownLeft
    {9, 10, 9, 11, 9, 10, 9, 11, SequenceEnd},  // DownRight
}};

// Eight steps per direction over the twenty images of a walking sheet, five
// images per direction, swinging from the middle image out and back.
inline constexpr WalkingRows kFiveImageWalking{{
    {2, 3, 4, 3, 2, 1, 0, 1, SequenceEnd},          // UpLeft
    {7, 8, 9, 8, 7, 6, 5, 6, SequenceEnd},          // UpRight
    {12, 13, 14, 13, 12, 11, 10, 11, SequenceEnd},  // DownLeft
    {17, 18, 19, 18, 17, 16, 15, 16, SequenceEnd},  // DownRight
}};

// The frame-sequence table of a profile: the four walking rows, then the
// special actions from code 4 upward.
template <std::size_t N>
constexpr std::array<SequenceRow, kWalkingDirections + N> FrameSequences(
    const WalkingRows& walking, const std::array<SequenceRow, N>& special) {
  std::array<SequenceRow, kWalkingDirections + N> rows{};
  for (std::size_t i = 0; i < walking.size(); ++i) rows[i] = walking[i];
  for (std::size_t i = 0; i < N; ++i) rows[kWalkingDirections + i] = special[i];
  return rows;
}

}  // namespace parade::profiles
