package org.velkor.cpp;

import java.awt.AWTError;
import java.awt.EventQueue;
import java.awt.GraphicsEnvironment;
import java.util.concurrent.CompletableFuture;

/** Something that the player accepts or cancels in a small window beside the game's. */
record Question(String title, String text, String note, String acceptLabel) {
    /** Readies the lettering of this question and its like, on a thread of its own. */
    void prepare() {
        if (GraphicsEnvironment.isHeadless()) return;
        Thread preparing = new Thread(() -> {
            try {
                QuestionWindow.prepare(this);
            } catch (RuntimeException | LinkageError failure) {
                // The question itself will say so, if it is ever asked.
            }
        }, "preparing questions");
        preparing.setDaemon(true);
        preparing.start();
    }

    /**
     * Returns at once; true arrives if the player accepts. While a question with this title is
     * open, asking again only raises that one, and counts as cancelled.
     */
    CompletableFuture<Boolean> ask() {
        CompletableFuture<Boolean> answer = new CompletableFuture<>();
        try {
            EventQueue.invokeLater(() -> show(answer));
        } catch (AWTError | LinkageError failure) {
            giveUp(answer, failure);
        }
        return answer;
    }

    private void show(CompletableFuture<Boolean> answer) {
        try {
            QuestionWindow.open(this, answer);
        } catch (RuntimeException | LinkageError failure) {
            giveUp(answer, failure);
        }
    }

    private static void giveUp(CompletableFuture<Boolean> answer, Throwable failure) {
        Log.write("error: Java cannot open a dialog: " + failure);
        answer.complete(false);
    }
}
