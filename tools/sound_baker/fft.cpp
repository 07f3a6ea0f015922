/*
 * Convolves signals and filters them in a circle by way of FFTW. Both public functions load
 * samples into a Transform, run its forward plan, change the n / 2 + 1 bins in place and run the
 * inverse plan, which leaves the result in the same real buffer. Short convolutions skip FFTW and
 * are summed directly.
 */
#include "sound_baker/fft.h"

#include <fftw3.h>

#include <complex>
#include <memory>

namespace sound_baker {
namespace {

struct FftwFree {
  void operator()(void* memory) const { fftw_free(memory); }
};
using RealBuffer = std::unique_ptr<double[], FftwFree>;
using ComplexBuffer = std::unique_ptr<fftw_complex[], FftwFree>;

class Plan {
 public:
  explicit Plan(fftw_plan plan) : plan_(plan) {
    if (!plan_) throw BakeError("the FFT library could not plan a transform");
  }
  ~Plan() { fftw_destroy_plan(plan_); }
  Plan(const Plan&) = delete;
  Plan& operator=(const Plan&) = delete;
  void Execute() const { fftw_execute(plan_); }

 private:
  fftw_plan plan_;
};

// Planning only estimates (never times a run), which keeps every transform, and so every bake, repeatable.
struct Transform {
  explicit Transform(std::size_t n)
      : size(n),
        real(fftw_alloc_real(n)),
        spectrum(fftw_alloc_complex(n / 2 + 1)),
        forward(fftw_plan_dft_r2c_1d(static_cast<int>(n), real.get(), spectrum.get(), FFTW_ESTIMATE)),
        inverse(fftw_plan_dft_c2r_1d(static_cast<int>(n), spectrum.get(), real.get(), FFTW_ESTIMATE)) {}

  // `x` may be shorter than the buffer, and the zeros after it are then the padding; it must never
  // be longer.
  void Load(const Signal& x) {
    std::fill_n(real.get(), size, 0.0);
    std::copy(x.begin(), x.end(), real.get());
  }

  // The order of these members matters: the plans hold pointers into the buffers, so the buffers
  // are made before them and freed after them.
  std::size_t size;
  RealBuffer real;
  ComplexBuffer spectrum;
  Plan forward;
  Plan inverse;
};

// `n` must not be zero, which every factor divides for ever.
bool IsSmooth(std::size_t n) {
  for (const std::size_t factor : {2, 3, 5, 7}) {
    while (n % factor == 0) n /= factor;
  }
  return n == 1;
}

// FFTW is quickest on sizes with small prime factors, so a little extra padding pays: 121 (11 x
// 11) goes up to 125 (5 x 5 x 5).
std::size_t FastSize(std::size_t n) {
  while (!IsSmooth(n)) ++n;
  return n;
}

Signal ConvolveDirectly(const Signal& a, const Signal& b) {
  Signal out(a.size() + b.size() - 1);
  for (std::size_t i = 0; i < a.size(); ++i) {
    for (std::size_t j = 0; j < b.size(); ++j) out[i + j] += a[i] * b[j];
  }
  return out;
}

}  // namespace

Signal Convolve(const Signal& a, const Signal& b) {
  if (a.empty() || b.empty()) return Signal();
  // Up to 65536 products the plain sum is used: 256 by 256 samples goes this way, 1000 by 100 goes
  // through the FFT.
  if (a.size() * b.size() <= (1u << 16)) return ConvolveDirectly(a, b);
  const std::size_t length = a.size() + b.size() - 1;
  // With at least `length` points the circular product has room for the whole tail; fewer would
  // wrap it onto the start.
  const std::size_t n = FastSize(length);
  Transform first(n);
  Transform second(n);
  first.Load(a);
  second.Load(b);
  first.forward.Execute();
  second.forward.Execute();
  for (std::size_t k = 0; k <= n / 2; ++k) {
    const std::complex<double> product = std::complex<double>(first.spectrum[k][0], first.spectrum[k][1]) *
                                         std::complex<double>(second.spectrum[k][0], second.spectrum[k][1]);
    // FFTW's inverse multiplies by n, which is undone here.
    first.spectrum[k][0] = product.real() / static_cast<double>(n);
    first.spectrum[k][1] = product.imag() / static_cast<double>(n);
  }
  first.inverse.Execute();
  return Signal(std::vector<double>(first.real.get(), first.real.get() + length));
}

Signal FilterCircular(const Signal& x, const std::function<double(double hertz)>& gain) {
  if (x.empty()) return Signal();
  // The size is exactly that of `x`, without padding, because the wrap from end to start is what
  // makes the result loop.
  Transform transform(x.size());
  transform.Load(x);
  transform.forward.Execute();
  for (std::size_t k = 0; k <= x.size() / 2; ++k) {
    // Bins lie kRate / size hertz apart, from 0 up to at most half the rate. The factor is real,
    // so phases stay as they were.
    const double factor = gain(static_cast<double>(k) * kRate / static_cast<double>(x.size()));
    transform.spectrum[k][0] *= factor;
    transform.spectrum[k][1] *= factor;
  }
  transform.inverse.Execute();
  return Signal(std::vector<double>(transform.real.get(), transform.real.get() + x.size()));
}

}  // namespace sound_baker
