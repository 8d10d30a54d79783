package org.velkor.cpp;

import java.awt.AWTError;
import java.awt.EventQueue;
import java.util.concurrent.CompletableFuture;

/** Something that the player accepts or cancels in a small window beside the game's. */
record Question(String title, String text, String note, String acceptLabel) {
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
