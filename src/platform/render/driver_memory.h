#pragma once
// The software GL driver allocates a frame's buffers and frees them when it is drawn. glibc gave the freed top
// of the heap back to the system each time (and served the large ones by fresh mappings), and the next frame
// faulted every page in again: about 2,200 page faults a frame in the mansion, a quarter of the main thread's
// time. Freed memory is kept for the next frame instead, at the cost of a few megabytes held.
namespace platform {

/// Keeps freed memory for reuse rather than handing it back at once, and grows the heap ahead by 32 MiB with
/// every page touched, so that the first heavy frame (the mansion's first, about 2,800 page faults and 11 ms
/// of the main thread otherwise) finds its pages mapped. glibc only; elsewhere nothing.
void keep_freed_memory_for_reuse();

}  // namespace platform
