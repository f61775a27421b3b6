// Loaded into the game with LD_PRELOAD by window.sh: counts the frames that reach the window. The count is a 64-bit
// number at the start of the file named by SWAP_COUNT_FILE, written as each frame is swapped, so that it can be read
// from outside at any moment without stopping the game.
#define _GNU_SOURCE
#include <dlfcn.h>
#include <fcntl.h>
#include <stdatomic.h>
#include <stdint.h>
#include <stdlib.h>
#include <sys/mman.h>
#include <unistd.h>

typedef void (*SwapWindow)(void*);

static _Atomic uint64_t* count;

static void Open(void)
{
    const char* path = getenv("SWAP_COUNT_FILE");
    if (!path)
        return;
    const int file = open(path, O_RDWR | O_CREAT, 0644);
    if (file < 0)
        return;
    if (ftruncate(file, sizeof(uint64_t)) == 0)
    {
        void* shared = mmap(NULL, sizeof(uint64_t), PROT_READ | PROT_WRITE, MAP_SHARED, file, 0);
        if (shared != MAP_FAILED)
            count = shared;
    }
    close(file);
}

void SDL_GL_SwapWindow(void* window)
{
    static SwapWindow next;
    if (!next)
    {
        next = (SwapWindow)dlsym(RTLD_NEXT, "SDL_GL_SwapWindow");
        Open();
    }
    next(window);
    if (count)
        atomic_fetch_add(count, 1);
}
