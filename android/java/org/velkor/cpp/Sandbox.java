package org.velkor.cpp;

import java.util.concurrent.CompletableFuture;

/** Stands where the payment and sharing services would: it charges nothing and sends nothing. */
final class Sandbox {
    /** Who decides whether a payment or a share succeeds. */
    enum Policy { ASK, APPROVE, DECLINE }

    private final Policy policy;

    Sandbox(Policy policy) {
        this.policy = policy;
    }

    CompletableFuture<Boolean> pay(Order order) {
        String bonus = order.coins() > 0 ? "，另赠" + order.coins() + "金币" : "";
        String offer =
            "为「" + order.character() + "」充值" + order.stones() + "钻石" + bonus + "？";
        String note = "这是模拟付款（" + order.way().title + "）：不会扣费，也不会发送任何信息。";
        return decide(new Question("模拟支付", offer, note, "充值"));
    }

    CompletableFuture<Boolean> share() {
        return decide(new Question(
            "模拟分享", "把塔沃远征分享给QQ好友？", "这是模拟的分享：不会发送任何内容。", "分享"));
    }

    private CompletableFuture<Boolean> decide(Question question) {
        return policy == Policy.ASK ? question.ask()
                                    : CompletableFuture.completedFuture(policy == Policy.APPROVE);
    }
}
