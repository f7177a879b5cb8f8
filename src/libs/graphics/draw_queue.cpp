#include "libs/graphics/draw_queue.h"

#include "libs/graphics/context_record.h"
#include "libs/graphics/draw.h"
#include "libs/graphics/renderer.h"
#include "libs/log/log.h"
#include "libs/threads/threads.h"

#include <utility>

namespace ovn {

namespace {

constexpr int kCapacity = 16384;

/// A flush that gets this long locks the producers out, so that they cannot feed it for ever.
constexpr int kLongFlush = 4096;

/// How long the renderer sleeps while nothing is being drawn. Waking up is most of what an idle
/// game costs, and this is still a quarter of a screen's refresh.
constexpr TimeCount kDoze = kOneSecond / 210;

/// Commands in order. The last of them may be hidden from the renderer by an open batch.
class CommandRing {
public:
    [[nodiscard]] int size() const { return size_; }
    [[nodiscard]] int visible() const { return visible_; }
    [[nodiscard]] bool full() const { return size_ >= kCapacity - 1; }

    void push(ZEB_DrawCommand command)
    {
        // An idle game then keeps to the same few pages of memory.
        if (size_ == 0)
            front_ = 0;
        const std::size_t slot = (front_ + static_cast<std::size_t>(size_++)) % kCapacity;
        if (slot == slots_.size())
            slots_.emplace_back();
        slots_[slot] = std::move(command);
        publishUnlessBatching();
    }

    std::optional<ZEB_DrawCommand> pop()
    {
        if (visible_ == 0)
            return std::nullopt;
        --visible_;
        --size_;
        return std::move(slots_[std::exchange(front_, (front_ + 1) % kCapacity)]);
    }

    void openBatch() { ++batchDepth_; }

    void closeBatch()
    {
        batchDepth_ = std::max(batchDepth_ - 1, 0);
        publishUnlessBatching();
    }

    void cancelBatches()
    {
        batchDepth_ = 0;
        publishUnlessBatching();
    }

private:
    void publishUnlessBatching()
    {
        if (batchDepth_ == 0)
            visible_ = size_;
    }

    std::vector<ZEB_DrawCommand> slots_;
    std::size_t front_ = 0;
    int size_ = 0;
    int visible_ = 0;
    int batchDepth_ = 0;
};

struct DrawCommandQueue {
    RecursiveMutex lock{"DCQ", SyncClass::Video};
    CondVar flushed{"DCQ empty", SyncClass::Video};
    CommandRing ring;
    bool running = false;

    /// The clip last sent to the renderer. The graphics lock guards this one.
    std::optional<RECT> scissor;

    /// Only the main thread touches these.
    Renderer renderer;
    bool wasIdle = false;
};

DrawCommandQueue& Queue()
{
    // Never destroyed, since other threads may still draw while the program exits.
    static auto& queue = *new DrawCommandQueue;
    return queue;
}

thread_local bool isRenderThread = false;

/// Called with the lock held.
void MakeRoom(DrawCommandQueue& queue)
{
    CommandRing& ring = queue.ring;
    while (ring.full()) {
        log_add(LogLevel::Debug,
                "DCQ overload (Size = %d, FullSize = %d, Requested = %d).  Sleeping until renderer "
                "is done.",
                ring.visible(), ring.size(), 1);
        ring.cancelBatches();
        if (isRenderThread)
            ZEB_FlushGraphics();
        else
            queue.flushed.wait(queue.lock);
        log_add(LogLevel::Debug, "DCQ clear (Size = %d, FullSize = %d).  Continuing.",
                ring.visible(), ring.size());
    }
}

/// Returns false, and drops the command, when there is no renderer.
bool Push(ZEB_DrawCommand command)
{
    DrawCommandQueue& queue = Queue();
    const std::scoped_lock lock(queue.lock);
    MakeRoom(queue);
    if (queue.running)
        queue.ring.push(std::move(command));
    return queue.running;
}

bool IsDrawing(const ZEB_DrawCommand& command)
{
    return std::visit(
        []<class T>(const T&) {
            return command::Shape<T> || std::is_same_v<T, command::Copy> ||
                   std::is_same_v<T, command::CopyToImage>;
        },
        command);
}

void SendScissor()
{
    const CONTEXT context = GetContext();
    if (context && !context->drawsOnScreen())
        return;
    const std::optional<RECT> clip = context ? context->clip : std::nullopt;
    if (std::exchange(Queue().scissor, clip) != clip)
        Push(command::Scissor{clip});
}

/// Returns how many commands there were.
int ExecuteVisibleCommands(DrawCommandQueue& queue)
{
    std::unique_lock lock(queue.lock);
    int executed = 0;
    while (const std::optional<ZEB_DrawCommand> command = queue.ring.pop()) {
        if (++executed + queue.ring.visible() <= kLongFlush)
            lock.unlock();
        queue.renderer.execute(*command);
        if (!lock)
            lock.lock();
    }
    return executed;
}

} // namespace

void Init_DrawCommandQueue()
{
    DrawCommandQueue& queue = Queue();
    const std::scoped_lock lock(queue.lock);
    queue.running = true;
    queue.scissor.reset();
    queue.renderer = {};
    isRenderThread = true;
}

void Uninit_DrawCommandQueue()
{
    DrawCommandQueue& queue = Queue();
    const std::scoped_lock lock(queue.lock);
    queue.running = false;
    queue.ring.cancelBatches();
    while (const std::optional<ZEB_DrawCommand> command = queue.ring.pop()) {
        if (const auto* signal = std::get_if<command::SendSignal>(&*command))
            signal->semaphore->release();
    }
    queue.flushed.broadcast();
    isRenderThread = false;
}

void ZEB_FlushGraphics()
{
    DrawCommandQueue& queue = Queue();
    const bool hasDrawn = ExecuteVisibleCommands(queue) > 0;
    if (hasDrawn)
        queue.renderer.presentDrawing();
    const bool isIdle = !hasDrawn && !queue.renderer.presentEffects();
    const bool wasIdle = std::exchange(queue.wasIdle, isIdle);
    if (isIdle)
        wasIdle ? SleepThread(kDoze) : TaskSwitch();
    queue.flushed.broadcast();
}

void ZEB_EnqueueDrawCommand(ZEB_DrawCommand command)
{
    if (IsDrawing(command)) {
        const GraphicsGuard lock;
        SendScissor();
        Push(std::move(command));
    } else {
        Push(std::move(command));
    }
}

void BatchGraphics()
{
    const std::scoped_lock lock(Queue().lock);
    Queue().ring.openBatch();
}

void UnbatchGraphics()
{
    const std::scoped_lock lock(Queue().lock);
    Queue().ring.closeBatch();
}

void FlushGraphics()
{
    std::unique_lock lock(Queue().lock);
    Queue().ring.cancelBatches();
    if (!Queue().running)
        return;
    if (isRenderThread)
        return ZEB_FlushGraphics();

    Semaphore& done = GetMyThreadLocal()->flushSemaphore;
    if (!Push(command::SendSignal{&done}))
        return;
    // Another thread may have opened a batch while this one waited for room.
    Queue().ring.cancelBatches();
    lock.unlock();
    done.acquire();
}

} // namespace ovn
