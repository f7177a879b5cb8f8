// The "zip" type: an archive as a read-only tree, built once from its central directory.

#include "libs/vfs/failure.h"
#include "libs/vfs/paths.h"
#include "libs/vfs/physical.h"
#include "libs/vfs/zip_member.h"

#include <fcntl.h>

#include <deque>
#include <unordered_map>

namespace ovn {

using namespace vfs;

namespace {

// The tree needs a default Member to have a directory mode: the root and the nodes made for
// components on the way get no other until a record of their own arrives.
struct Node {
    zip::Member member;
    bool hasRecord = false; ///< Not so for a directory that paths only pass through.
    std::unordered_map<std::string, Node*> children;

    [[nodiscard]] bool isDirectory() const { return S_ISDIR(member.mode); }
};

/// How far a path leads into the tree.
struct Walk {
    // `node` is the deepest node reached and `rest` what of the path has no node yet. With only
    // "a/b" in the tree, "a/b/c/d" stops at b with "c/d" left: Missing if b is a directory,
    // BelowFile if it is a file.
    Node* node = nullptr;
    std::string_view rest;

    [[nodiscard]] EntryKind kind() const
    {
        if (rest.empty())
            return node->isDirectory() ? EntryKind::Directory : EntryKind::File;
        return node->isDirectory() ? EntryKind::Missing : EntryKind::BelowFile;
    }
};

class ZipRoot final : public uio_PRoot {
public:
    explicit ZipRoot(HandlePtr archive) : archive_(std::move(archive)) {}

    bool buildTree()
    {
        const auto members = zip::ReadCentralDirectory(*archive_);
        if (!members)
            return false;
        // Members are added in archive order, which decides which of two clashing records wins. A
        // false from add leaves the tree half built, and zip_mount then drops the whole root.
        for (const auto& [name, member] : *members) {
            if (!add(name, member))
                return zip::RefuseBadFormat();
        }
        return true;
    }

    EntryKind kindOf(const std::string& path) override { return walk(path).kind(); }

    // Until a member is first opened this shows what the central directory said. ReadLocalHeader
    // then fills in times and owners on the same node, so a later call can differ.
    std::optional<uio_Stat> status(const std::string& path) override
    {
        const Walk found = walk(path);
        if (!found.rest.empty())
            return NoResult(ENOENT);
        return found.node->member.status();
    }

    std::vector<std::string> list(const std::string& directory) override
    {
        std::vector<std::string> names;
        // A path that is not in the tree and a file, which has no children, both give an empty
        // list. The order is that of the hash map, thus unspecified.
        if (const Walk found = walk(directory); found.rest.empty()) {
            for (const auto& [name, node] : found.node->children)
                names.push_back(name);
        }
        return names;
    }

    HandlePtr open(const std::string& path, int flags, mode_t /*mode*/) override
    {
        // Asked before the walk, so opening for writing gives EACCES even where the path does not
        // exist.
        if ((flags & O_ACCMODE) != O_RDONLY)
            return NoHandle(EACCES);
        const Walk found = walk(path);
        if (found.kind() != EntryKind::File)
            return NoHandle(ENOENT);
        // The node's own member is passed, not a copy: OpenMember records the data offset in it,
        // and the next open need not read the local header again.
        return zip::OpenMember(archive_, found.node->member);
    }

private:
    Walk walk(std::string_view path)
    {
        Walk reached{.node = &nodes_.front(), .rest = path};
        while (!path.empty()) {
            // TakePathComponent shortens `path`, but `reached` changes only once the child is
            // found. A component without a node therefore stays at the front of `rest`, where
            // place expects it.
            const auto child = reached.node->children.find(std::string(TakePathComponent(path)));
            if (child == reached.node->children.end())
                break;
            reached = {.node = child->second, .rest = path};
        }
        return reached;
    }

    /// Makes what is missing of the walk's path, and gives its end the member.
    void place(Walk found, const zip::Member& member)
    {
        while (!found.rest.empty()) {
            // The children maps hold plain pointers into `nodes_`. A deque leaves its elements
            // where they are when it grows at the end; a vector would move them and leave the
            // pointers dangling.
            Node* child = &nodes_.emplace_back();
            found.node->children.emplace(TakePathComponent(found.rest), child);
            found.node = child;
        }
        // With nothing left of the path this replaces the member of an existing node and keeps its
        // children.
        found.node->member = member;
        found.node->hasRecord = true;
    }

    /// These three are false for a path that breaks the tree; other bad members are only skipped.
    bool add(const std::string& name, const zip::Member& member)
    {
        if (S_ISREG(member.mode))
            return addFile(name, member);
        if (S_ISDIR(member.mode))
            return addDirectory(name, member);
        std::fprintf(stderr, "Warning: '%s' is not a regular file, nor a directory - skipped.\n",
                     name.c_str());
        return true;
    }

    bool addFile(const std::string& name, const zip::Member& member)
    {
        if (name.ends_with('/')) {
            std::fprintf(stderr, "Warning: '%s' is not a valid file name - skipped.\n",
                         name.c_str());
            return true;
        }
        const Walk found = walk(TrimSlashes(name));
        if (found.kind() == EntryKind::Directory) {
            std::fprintf(stderr, "Warning: '%s' already exists as a dir - skipped.\n",
                         name.c_str());
            return true;
        }
        // File and BelowFile end here: a second file of the same path, like a path that runs
        // through a file, gives false and so ends the mount.
        if (found.kind() != EntryKind::Missing) {
            std::fprintf(stderr,
                         "Warning: A component to '%s' is not a directory - file skipped.\n",
                         name.c_str());
            return false;
        }
        // Only the new part needs the check, since each component already in the tree passed it
        // before it was placed.
        if (!validPathName(found.rest)) {
            std::fprintf(stderr, "Warning: file '%s' has an invalid path - skipped.\n",
                         name.c_str());
            return false;
        }
        place(found, member);
        return true;
    }

    bool addDirectory(const std::string& name, const zip::Member& member)
    {
        const Walk found = walk(TrimSlashes(name));
        if (!found.node->isDirectory()) {
            std::fprintf(stderr,
                         "Warning: A component of '%s' is not a directory - file skipped.\n",
                         name.c_str());
            return false;
        }
        if (!validPathName(found.rest)) {
            std::fprintf(stderr, "Warning: directory '%s' has an invalid path - skipped.\n",
                         name.c_str());
            return false;
        }
        // A directory made by "a/b.txt" has no record, so a later "a/" fills it in silently. Only
        // a second "a/" gets the warning.
        if (found.rest.empty() && found.node->hasRecord)
            std::fprintf(stderr,
                         "Warning: '%s' is present more than once in the zip file. The last entry "
                         "will be used.\n",
                         name.c_str());
        place(found, member);
        return true;
    }

    // Shared with the member handles, so a file still open keeps the archive alive after the root
    // is gone.
    std::shared_ptr<uio_Handle> archive_;
    std::deque<Node> nodes_ = std::deque<Node>(1); ///< The root comes first.
};

} // namespace

std::shared_ptr<uio_PRoot> zip_mount(HandlePtr archive, bool readOnly)
{
    if (!readOnly)
        return NoHandle(EACCES);
    // Must come before the root is built, because buildTree dereferences the archive.
    if (!archive)
        return NoHandle(EINVAL);
    auto root = std::make_shared<ZipRoot>(std::move(archive));
    return root->buildTree() ? root : nullptr;
}

} // namespace ovn
