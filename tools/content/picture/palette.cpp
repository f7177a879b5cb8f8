/*
 * Reduces the colours of pictures to a palette and finds the entry for each pixel. ChooseColours
 * counts the distinct visible colours and keeps splitting the worst cluster, and the cluster means
 * become the palette. ColourMatcher then looks up the nearest entry, with optional dithering. Both
 * compare red, green and blue only and ignore alpha.
 */
#include "picture/palette.h"

#include <map>
#include <span>

namespace ovn::content {

namespace {

struct Channel {
    std::uint8_t COLOR::*member;
    int weight; ///< How much the eye minds an error in it.
};

constexpr Channel kChannels[] = {{&COLOR::r, 3}, {&COLOR::g, 5}, {&COLOR::b, 2}};

int Packed(COLOR colour)
{
    return colour.r << 16 | colour.g << 8 | colour.b;
}

int Distance(COLOR a, COLOR b)
{
    int distance = 0;
    for (const auto [member, weight] : kChannels)
        distance += weight * (a.*member - b.*member) * (a.*member - b.*member);
    return distance;
}

struct Tally {
    COLOR colour;
    std::int64_t count = 0;
};

/// Colours that will share one entry of the palette.
struct Cluster {
    std::span<Tally> members;
    COLOR mean;
    std::uint8_t COLOR::*widest = &COLOR::r;
    std::int64_t error = 0; ///< Along the widest channel.
};

// `members` must not be empty, since the sums are divided by its pixel count. The mean is rounded
// down, and the error is 0 only when all members have the same colour.
Cluster Measure(std::span<Tally> members)
{
    Cluster cluster{.members = members};
    for (const auto [member, weight] : kChannels) {
        std::int64_t sum = 0;
        std::int64_t count = 0;
        for (const Tally& tally : members) {
            sum += tally.colour.*member * tally.count;
            count += tally.count;
        }
        cluster.mean.*member = static_cast<std::uint8_t>(sum / count);
        std::int64_t error = 0;
        for (const Tally& tally : members) {
            const int offset = tally.colour.*member - cluster.mean.*member;
            error += tally.count * weight * offset * offset;
        }
        if (error > cluster.error) {
            cluster.error = error;
            cluster.widest = member;
        }
    }
    return cluster;
}

} // namespace

std::vector<COLOR> ChooseColours(const std::vector<Image>& images, std::size_t count)
{
    std::map<int, Tally> byColour;
    for (const Image& image : images)
        for (const COLOR pixel : image.pixels())
            if (pixel.a != 0)
                ++byColour.try_emplace(Packed(pixel), Tally{pixel}).first->second.count;
    std::vector<Tally> tallies;
    for (const auto& [packed, tally] : byColour)
        tallies.push_back(tally);
    if (tallies.empty() || count == 0)
        return {};

    // Splits the cluster with the greatest error at its mean, until there are enough.
    std::vector<Cluster> clusters = {Measure(tallies)};
    // Splitting 10, 10, 10 and 50 at their mean of 20 leaves the tens on one side and 50 on the
    // other. An error above 0 means the values differ, so neither side is ever empty. The loop
    // ends early once each cluster is a single colour.
    while (clusters.size() < count) {
        Cluster& worst = *std::max_element(clusters.begin(), clusters.end(),
                                           [](auto& a, auto& b) { return a.error < b.error; });
        if (worst.error == 0)
            break;
        // Clusters are views into `tallies`, which partition reorders in place, so that vector
        // must not be resized while they are in use.
        const std::span<Tally> members = worst.members;
        const auto middle = std::partition(members.begin(), members.end(), [&](const Tally& tally) {
            return tally.colour.*worst.widest <= worst.mean.*worst.widest;
        });
        // `worst` has to be replaced before the push_back, which may move the clusters and leave
        // the reference dangling.
        worst = Measure({members.begin(), middle});
        clusters.push_back(Measure({middle, members.end()}));
    }
    std::vector<COLOR> colours;
    for (const Cluster& cluster : clusters)
        colours.push_back(cluster.mean);
    return colours;
}

ColourMatcher::ColourMatcher(std::vector<COLOR> colours, int dither)
    : colours_(std::move(colours)), dither_(dither)
{
}

std::size_t ColourMatcher::match(COLOR colour, int x, int y)
{
    // The list needs at least one colour, because the nearest entry is read when dithering is on.
    const std::size_t plain = nearest(colour);
    if (dither_ == 0 || Distance(colours_[plain], colour) == 0)
        return plain;
    constexpr int kPattern[4][4] = {{0, 8, 2, 10}, {12, 4, 14, 6}, {3, 11, 1, 9}, {15, 7, 13, 5}};
    // The pattern value 0 to 15 becomes -15 to 15, so a dither of 16 nudges by -7 to 7. `& 3` also
    // repeats evenly across negative coordinates. One nudge serves all three channels, so it
    // shifts brightness.
    const int nudge = (2 * kPattern[y & 3][x & 3] - 15) * dither_ / 32;
    for (const auto [member, weight] : kChannels)
        colour.*member = static_cast<std::uint8_t>(std::clamp(colour.*member + nudge, 0, kFull));
    return nearest(colour);
}

std::size_t ColourMatcher::nearest(COLOR colour)
{
    // The list never changes after construction, so a remembered index stays right. Among equally
    // near entries the first wins.
    const auto [entry, isNew] = known_.try_emplace(Packed(colour));
    if (isNew) {
        const auto closer = [&](COLOR a, COLOR b) {
            return Distance(a, colour) < Distance(b, colour);
        };
        entry->second =
            std::min_element(colours_.begin(), colours_.end(), closer) - colours_.begin();
    }
    return entry->second;
}

} // namespace ovn::content
