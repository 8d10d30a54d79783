package org.velkor.cpp;

/** A purchase that the game asks for: stones (the player's diamonds) and a bonus of coins. */
record Order(Way way, int tier, int coins, int stones, String character) {
    /** How it is to be paid. */
    enum Way {
        DIRECT("快捷支付"),
        ALIPAY("支付宝"),
        UNIONPAY("银联"),
        CARD("充值卡");

        final String title;

        Way(String title) {
            this.title = title;
        }
    }
}
