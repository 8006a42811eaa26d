// A neighbour that keeps the last-level cache and the memory bus busy: it writes over a
// buffer larger than the cache, one line at a time, until it is killed. The workload
// script runs it on another core to show the benchmark a busy machine on purpose.
//   memory_neighbour [megabytes]   (64 when not given)
#include <cstdio>
#include <cstdlib>
#include <vector>

int main(int argc, char** argv) {
    const long megabytes = argc > 1 ? std::strtol(argv[1], nullptr, 10) : 64;
    if (megabytes <= 0 || megabytes > 4096) {
        std::fprintf(stderr, "memory_neighbour: megabytes must be 1-4096, not %s\n", argv[1]);
        return 2;
    }
    constexpr size_t kLine = 64 / sizeof(unsigned long);
    std::vector<unsigned long> buffer(size_t(megabytes) * 1024 * 1024 / sizeof(unsigned long), 1);
    // volatile: the writes are the point, the compiler must not drop them.
    volatile unsigned long* data = buffer.data();
    unsigned long sum = 0;
    for (;;)
        for (size_t i = 0; i < buffer.size(); i += kLine) {
            sum += data[i];
            data[i] = sum;
        }
}
