package org.velkor.cpp;

import java.util.concurrent.CompletableFuture;

/**
 * Stands in for the host's sandbox, ahead of the game's jar on the class path, in the tests of a
 * host method that throws. Only the tests build it; the game's jar never holds it.
 */
final class Sandbox {
    static final String FAILURE = "the sandbox is out of order";

    enum Policy { ASK, APPROVE, DECLINE }

    Sandbox(Policy policy) {}

    CompletableFuture<Boolean> pay(Order order) {
        throw new IllegalStateException(FAILURE);
    }

    CompletableFuture<Boolean> share() {
        throw new IllegalStateException(FAILURE);
    }
}
