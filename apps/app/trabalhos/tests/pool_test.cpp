/*
 * Checks the pool through its destructor: each test reads its counter after the pool's scope
 * closes, with no other wait, so queued tasks must have finished by then.
 */
#include "trabalhos/pool.hpp"

#include <gtest/gtest.h>

#include <atomic>
#include <stdexcept>

namespace tessel::app {
namespace {

TEST(PoolTrabalho, DestrutorRodaTudoQueFoiEnviado) {
  std::atomic<int> feitas{0};
  {
    PoolTrabalho pool(2);
    for (int i = 0; i < 50; ++i) pool.enviar([&] { ++feitas; });
  }
  EXPECT_EQ(feitas.load(), 50);
}

TEST(PoolTrabalho, UmaTarefaQueLancaNaoDerrubaAsOutras) {
  std::atomic<int> feitas{0};
  {
    // With a single worker, the second task needs that worker to outlive the throw.
    PoolTrabalho pool(1);
    pool.enviar([] { throw std::runtime_error("falhou"); });
    pool.enviar([&] { ++feitas; });
  }
  EXPECT_EQ(feitas.load(), 1);
}

TEST(PoolTrabalho, ZeroTrabalhadoresViramUm) {
  std::atomic<int> feitas{0};
  {
    PoolTrabalho pool(0);
    pool.enviar([&] { ++feitas; });
  }
  EXPECT_EQ(feitas.load(), 1);
}

}  // namespace
}  // namespace tessel::app
