// The C library's allocation functions replaced by counting ones that call
// its own (glibc exports them as __libc_*). Every library of the program
// allocates through these, Qt's strings included.
#include "ContagemMemoria.h"

#include <malloc.h>

#include <atomic>
#include <cerrno>
#include <cstddef>

extern "C" {
// The replacements below hand each call to these glibc entry points rather than to malloc and
// friends, which would call the replacements again.
void* __libc_malloc(std::size_t);
void __libc_free(void*);
void* __libc_calloc(std::size_t, std::size_t);
void* __libc_realloc(void*, std::size_t);
void* __libc_memalign(std::size_t, std::size_t);
}

namespace {

std::atomic<bool> gContando{false};
std::atomic<std::int64_t> gEmUso{0};
std::atomic<std::int64_t> gPico{0};

// Adds the block's usable size to the bytes in use and raises the peak when the new total passes
// it. For example, 100 in use plus a 48-byte block gives 148, which becomes the peak if it was
// below that.
void* Somar(void* ABloco) {
  if (!ABloco || !gContando.load(std::memory_order_relaxed)) return ABloco;
  const std::int64_t emUso =
      gEmUso.fetch_add(static_cast<std::int64_t>(malloc_usable_size(ABloco)), std::memory_order_relaxed) +
      static_cast<std::int64_t>(malloc_usable_size(ABloco));
  std::int64_t pico = gPico.load(std::memory_order_relaxed);
  // On failure compare_exchange_weak reloads pico, so the loop ends once another thread has stored
  // a peak at least as high.
  while (emUso > pico && !gPico.compare_exchange_weak(pico, emUso, std::memory_order_relaxed)) {
  }
  return ABloco;
}

void Tirar(void* ABloco) {
  if (ABloco && gContando.load(std::memory_order_relaxed))
    gEmUso.fetch_sub(static_cast<std::int64_t>(malloc_usable_size(ABloco)), std::memory_order_relaxed);
}

}  // namespace

extern "C" {

void* malloc(std::size_t ATamanho) { return Somar(__libc_malloc(ATamanho)); }

void free(void* ABloco) {
  Tirar(ABloco);
  __libc_free(ABloco);
}

void* calloc(std::size_t AQuantos, std::size_t ATamanho) { return Somar(__libc_calloc(AQuantos, ATamanho)); }

// The old block's size comes off before the call because a successful realloc may free or move it.
void* realloc(void* ABloco, std::size_t ATamanho) {
  Tirar(ABloco);
  void* novo = __libc_realloc(ABloco, ATamanho);
  // A failed realloc leaves the old block as it was.
  if (!novo && ABloco && ATamanho != 0) return Somar(ABloco), nullptr;
  return Somar(novo);
}

void* memalign(std::size_t AAlinhamento, std::size_t ATamanho) {
  return Somar(__libc_memalign(AAlinhamento, ATamanho));
}

void* aligned_alloc(std::size_t AAlinhamento, std::size_t ATamanho) {
  return Somar(__libc_memalign(AAlinhamento, ATamanho));
}

int posix_memalign(void** ABloco, std::size_t AAlinhamento, std::size_t ATamanho) {
  void* bloco = Somar(__libc_memalign(AAlinhamento, ATamanho));
  // *ABloco is left untouched on failure.
  if (!bloco) return ENOMEM;
  *ABloco = bloco;
  return 0;
}

void* valloc(std::size_t ATamanho) { return Somar(__libc_memalign(4096, ATamanho)); }

}  // extern "C"

namespace bench {

// The totals are zeroed before counting is switched on, so a run starts from zero.
void ContarMemoria(bool ALigar) {
  gEmUso.store(0, std::memory_order_relaxed);
  gPico.store(0, std::memory_order_relaxed);
  gContando.store(ALigar, std::memory_order_relaxed);
}

std::int64_t MemoriaEmUso() { return gEmUso.load(std::memory_order_relaxed); }
std::int64_t PicoDeMemoria() { return gPico.load(std::memory_order_relaxed); }
void ReiniciarPico() { gPico.store(gEmUso.load(std::memory_order_relaxed), std::memory_order_relaxed); }

}  // namespace bench
